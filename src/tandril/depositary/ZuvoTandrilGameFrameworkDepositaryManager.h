#pragma once
// The asset store manager: makes the store classes in load order, one after
// another behind "depositary_progress", ends with "depositary_ready", and then
// answers every asset lookup by store name and item name, falling back over all
// stores of the kind. Keeps the start-up flag "_crash". A store name that is
// empty counts as none.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/audio/Sound.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Lifetime.h"
#include "runtime/core/Record.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/TextureAtlas.h"
#include "runtime/particles/ParticleSystem.h"
#include "tandril/depositary/virtual/VirtualDisplayObject.h"

namespace tandril::depositary {

class ZuvoTandrilGameFrameworkAbstractAtlasDepositary;
class ZuvoTandrilGameFrameworkAbstractParticleDepositary;
class ZuvoTandrilGameFrameworkAbstractMediaDepositary;

class ZuvoTandrilGameFrameworkDepositaryManager : public rt::EventDispatcher {
 public:
  static constexpr const char* DEPOSITARY_PROGRESS = "depositary_progress";
  static constexpr const char* DEPOSITARY_READY = "depositary_ready";

  static ZuvoTandrilGameFrameworkDepositaryManager& instance();

  // Queues a store class; loading starts one GPU frame later when idle.
  void add(const std::string& storeClass);
  unsigned amount() const { return _nAmount; }
  bool busy() const { return _bBusy; }
  // True when "_crash" reads 1: a start that found no flag never finished loading.
  bool isCrashed() const;

  // Throws std::invalid_argument for a store name under which no atlas store is registered.
  std::vector<rt::TexturePtr> getTextures(const std::string& store, const std::string& prefix);
  rt::TexturePtr getTexture(const std::string& store, const std::string& name);
  std::shared_ptr<rt::Sound> getMedia(const std::string& store, const std::string& className);
  rt::ParticleSystemPtr getParticle(const std::string& store, const rt::Record* config = nullptr,
                                    bool autocomplete = false);
  std::vector<rt::TextureAtlasPtr> getAtlasses(const std::string& store) const;
  virtual_::VirtualDisplayObjectPtr getVirtualDisplayObjectByName(const std::string& name) const;
  // Throws std::invalid_argument like getTextures.
  std::vector<std::shared_ptr<rt::BitmapData>> getBitmapDatas(const std::string& store, const std::string& name);

  // Drawing (the hint rule and trimming); bitmaps are new and owned by the caller.
  std::shared_ptr<rt::BitmapData> getBitmapDataByDisplayObject(rt::DisplayObject& object) const;
  std::shared_ptr<rt::BitmapData> getBitmapDataByVirtualDisplayObject(const virtual_::VirtualDisplayObject& node);
  rt::TexturePtr getTextureByDisplayObject(rt::DisplayObject& object) const;
  rt::TexturePtr getTextureByVirtualDisplayObject(const virtual_::VirtualDisplayObject& node);
  rt::TexturePtr getTextureByBitmapData(const std::shared_ptr<rt::BitmapData>& bitmap) const;
  rt::DisplayObjectPtr getDisplayObjectByName(const std::string& name) const;

 private:
  template <typename T>
  struct Registry {
    std::vector<std::shared_ptr<T>> list;
    std::map<std::string, std::size_t> index;

    void add(const std::shared_ptr<T>& store) {
      index[store->name()] = list.size();
      list.push_back(store);
    }
    std::shared_ptr<T> find(const std::string& name) const {
      auto it = index.find(name);
      return it == index.end() ? nullptr : list[it->second];
    }
  };

  ZuvoTandrilGameFrameworkDepositaryManager();
  void load();
  template <typename Store>
  void waitFor(const std::shared_ptr<Store>& store);
  std::shared_ptr<ZuvoTandrilGameFrameworkAbstractAtlasDepositary> namedAtlas(const std::string& store,
                                                                              const char* lookup) const;

  std::deque<std::string> _arrQueue;
  unsigned _nAmount = 0;
  bool _bBusy = false;
  Registry<ZuvoTandrilGameFrameworkAbstractAtlasDepositary> _atlases;
  Registry<ZuvoTandrilGameFrameworkAbstractParticleDepositary> _particles;
  Registry<ZuvoTandrilGameFrameworkAbstractMediaDepositary> _medias;
  std::vector<std::shared_ptr<void>> _arrOthers;
  rt::Lifetime _life;
};

}  // namespace tandril::depositary
