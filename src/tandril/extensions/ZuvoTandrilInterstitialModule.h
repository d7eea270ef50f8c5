#pragma once
// Choice and pacing of interstitial adverts. Without advertising settings
// (outside Android and iOS) every request answers at once with false.
#include <functional>

#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Lifetime.h"

namespace tandril::extensions {

class ZuvoTandrilInterstitialModule : public rt::EventDispatcher {
 public:
  static ZuvoTandrilInterstitialModule& instance();

  void init();
  // The handler learns whether an advert was shown; true when one was tried.
  bool showInterstitial(std::function<void(bool)> handler);
  bool hasSettings() const { return _bSettings; }

 private:
  ZuvoTandrilInterstitialModule() = default;
  void settingsArrived(bool ok);

  bool _bSettings = false;
  rt::Lifetime _life;
};

}  // namespace tandril::extensions
