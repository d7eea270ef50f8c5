#pragma once
// The asset store manager: takes the store classes in load order, loads them
// one after another behind "depositary_progress" and ends with
// "depositary_ready"; keeps the start-up flag "_crash". Store making and the
// lookups come with the asset stores.
#include <deque>
#include <string>
#include <vector>

#include "runtime/display/TextureAtlas.h"

#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Lifetime.h"

namespace tandril::depositary {

class ZuvoTandrilGameFrameworkDepositaryManager : public rt::EventDispatcher {
 public:
  static constexpr const char* DEPOSITARY_PROGRESS = "depositary_progress";
  static constexpr const char* DEPOSITARY_READY = "depositary_ready";

  static ZuvoTandrilGameFrameworkDepositaryManager& instance();

  // Queues a store class; loading starts one GPU frame later when idle.
  void add(const std::string& storeClass);
  unsigned amount() const { return _nAmount; }
  bool busy() const { return _bBusy; }
  // The named atlas store's atlases in page order; empty for a name never registered.
  std::vector<rt::TextureAtlasPtr> getAtlasses(const std::string& storeName) const;
  // True when "_crash" reads 1: a start that found no flag never finished loading.
  bool isCrashed() const;

 private:
  ZuvoTandrilGameFrameworkDepositaryManager();
  void load();

  std::deque<std::string> _arrQueue;
  unsigned _nAmount = 0;
  bool _bBusy = false;
  rt::Lifetime _life;
};

}  // namespace tandril::depositary
