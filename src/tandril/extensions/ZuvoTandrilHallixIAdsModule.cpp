/*
 * Sets up a banner and a full-screen ad through one looked-up extension and turns their action
 * events into begin and finish events for the game. Each set-up looks the extension up again,
 * keeps the ad it made and points that ad's events at the same two handlers. Those handlers share
 * one flag, so the banner and the full-screen ad together count as one running action. A wish to
 * hide or show is remembered even while no banner exists.
 */
#include "tandril/extensions/ZuvoTandrilHallixIAdsModule.h"

#include <stdexcept>

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "ZuvoTandrilGameFrameworkAddonsEvents.h"
#include "tandril/extensions/ZuvoTandrilTraceModule.h"

namespace tandril::extensions {

namespace {
using Events = ZuvoTandrilGameFrameworkAddonsEvents;
const char* const kError = "iAds::Error INI iAds System. Exctension should be in PACKAGE";

template <typename... Values>
void logSystem(const Values&... values) {
  ZuvoTandrilTraceModule::instance().log(ZuvoTandrilTraceModule::SYSTEM, values...);
}
}  // namespace

ZuvoTandrilHallixIAdsModule& ZuvoTandrilHallixIAdsModule::instance() {
  static ZuvoTandrilHallixIAdsModule module;
  return module;
}

// The member is set only after a successful search; a failed one throws and leaves the earlier
// extension in use.
std::shared_ptr<StageAdExtension> ZuvoTandrilHallixIAdsModule::lookUp() {
  std::string why;
  auto found = NativeExtensions::find<StageAdExtension>("stageads", &why);
  if (!found) throw std::runtime_error(why);
  _extension = found;
  return found;
}

void ZuvoTandrilHallixIAdsModule::iniBannerAd(std::uint32_t position) {
  auto& addons = ZuvoTandrilGameFrameworkAddons::instance();
  if (position > 0) {
    try {
      auto extension = lookUp();
      auto banner = extension->createBanner();
      if (!banner) throw std::runtime_error("no banner");
      _ads = banner;
      _ads->setAlignment(position == 1 ? "top" : "bottom");
      _ads->attach(addons.stage());
      logSystem("Hallix iAds::Initialised");
      // hide() may have been called before this banner existed; without this check the fresh
      // banner would stay attached.
      if (!_bShow) hide();
    } catch (const std::exception& e) {
      logSystem(kError, e.what());
    }
  } else {
    logSystem("iAds::Disabled");
  }
  // Also runs after a failure or position 0, when an earlier banner may still be held. The old
  // listeners go first, otherwise a kept banner would have each action tracked once per set-up.
  if (_ads) {
    _ads->removeEventListeners(StageAd::ACTION_BEGIN);
    _ads->removeEventListeners(StageAd::ACTION_COMPLETE);
    _ads->addEventListener(StageAd::ACTION_BEGIN, [this](rt::Event&) { onBannerActionBegin(); });
    _ads->addEventListener(StageAd::ACTION_COMPLETE, [this](rt::Event&) { onBannerActionFinished(); });
  }
}

bool ZuvoTandrilHallixIAdsModule::iniFullScreenAd() {
  try {
    auto extension = lookUp();
    auto ad = extension->createFullScreenAd(ZuvoTandrilGameFrameworkAddons::instance().stage());
    if (!ad) throw std::runtime_error("no full-screen ad");
    _ads_intersitial = ad;
    logSystem("Hallix iAds::Initialised");
    ad->addEventListener(StageAd::ACTION_BEGIN, [this](rt::Event&) { onBannerActionBegin(); });
    // A failed load or an unload ends the action too. If no begin came before it, the finish is
    // tracked but raises no event.
    for (const char* finish : {StageAd::ACTION_COMPLETE, StageAd::LOAD_FAILED, StageAd::UNLOADED})
      ad->addEventListener(finish, [this](rt::Event&) { onBannerActionFinished(); });
    return true;
  } catch (const std::exception& e) {
    logSystem(kError, e.what());
    return false;
  }
}

void ZuvoTandrilHallixIAdsModule::onBannerActionBegin() {
  ZuvoTandrilGameFrameworkAddons::instance().trackEvent("ad_action_begin");
  if (_bBegin) return;
  logSystem("iAds::Begin");
  _bBegin = true;
  dispatchEventWith(Events::IADS_BEGIN);
}

void ZuvoTandrilHallixIAdsModule::onBannerActionFinished() {
  ZuvoTandrilGameFrameworkAddons::instance().trackEvent("ad_action_finished");
  if (!_bBegin) return;
  logSystem("iAds::Finished");
  _bBegin = false;
  dispatchEventWith(Events::IADS_FINISHED);
}

void ZuvoTandrilHallixIAdsModule::hide() {
  _bShow = false;
  if (isAvailable() && _ads) _ads->detach();
}

void ZuvoTandrilHallixIAdsModule::show() {
  _bShow = true;
  if (isAvailable() && _ads) _ads->attach(ZuvoTandrilGameFrameworkAddons::instance().stage());
}

void ZuvoTandrilHallixIAdsModule::tmpShow(bool on) {
  if (!_bShow || !isAvailable() || !_ads) return;
  if (on)
    _ads->attach(ZuvoTandrilGameFrameworkAddons::instance().stage());
  else
    _ads->detach();
}

}  // namespace tandril::extensions
