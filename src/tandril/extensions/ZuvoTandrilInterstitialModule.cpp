#include "tandril/extensions/ZuvoTandrilInterstitialModule.h"

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "ZuvoTandrilGameFrameworkAddonsEvents.h"

namespace tandril::extensions {

ZuvoTandrilInterstitialModule& ZuvoTandrilInterstitialModule::instance() {
  static ZuvoTandrilInterstitialModule module;
  return module;
}

void ZuvoTandrilInterstitialModule::init() {
  auto& addons = ZuvoTandrilGameFrameworkAddons::instance();
  if (!addons.isNool()) return;
  // The settings download joins with the loaders; until then it fails on the next frame.
  addons.delayNative([this] { settingsArrived(false); }, 1, _life.token());
}

void ZuvoTandrilInterstitialModule::settingsArrived(bool ok) {
  auto& addons = ZuvoTandrilGameFrameworkAddons::instance();
  _bSettings = ok;
  if (addons.isAndroid() || addons.isIOs())
    dispatchEventWith(ZuvoTandrilGameFrameworkAddonsEvents::INTERSTITIAL_READY);
  else
    dispatchEventWith(ZuvoTandrilGameFrameworkAddonsEvents::INTERSTITIAL_ERROR);
}

bool ZuvoTandrilInterstitialModule::showInterstitial(std::function<void(bool)> handler) {
  if (handler) handler(false);
  return false;
}

}  // namespace tandril::extensions
