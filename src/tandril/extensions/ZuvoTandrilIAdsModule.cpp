/*
 * Drives banners and interstitials through one shared extension object and passes its events on to
 * the game and to analytics. A set-up first drops the listeners of its own kind of ad, then
 * obtains the extension, registers four new listeners and only then asks for the ad. Failures
 * during set-up take the same path as a failed load, so a listener needs to handle just one
 * failure event. The banner's begin and finish are paired by a flag, while the interstitial's are
 * passed on as they come.
 */
#include "tandril/extensions/ZuvoTandrilIAdsModule.h"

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
void track(const char* action) { ZuvoTandrilGameFrameworkAddons::instance().trackEvent(action); }
}  // namespace

ZuvoTandrilIAdsModule& ZuvoTandrilIAdsModule::instance() {
  static ZuvoTandrilIAdsModule module;
  return module;
}

// An exception from the extension counts as unavailable. A true result also proves that _iAd is
// set, which the banner methods below rely on before they use the pointer.
bool ZuvoTandrilIAdsModule::isAvailable() const {
  try {
    return _iAd && _iAd->isIAdAvailable();
  } catch (...) {
    return false;
  }
}

IAdExtension& ZuvoTandrilIAdsModule::lookUp(bool renew) {
  std::string name = NativeExtensions::className("iad");
  if (name.empty() || !NativeExtensions::has(name)) throw std::runtime_error("Error: class " + name + " is not exist");
  // With `renew`, an extension that reports iAd unavailable is replaced by a new search; without
  // it, the existing object is kept whatever it reports. A failed search leaves _iAd null.
  if (!_iAd || (renew && !_iAd->isIAdAvailable())) {
    std::string why;
    _iAd = NativeExtensions::find<IAdExtension>("iad", &why);
    if (!_iAd) throw std::runtime_error(why);
  }
  return *_iAd;
}

// The ids belong to the current extension object, so this must run before lookUp() can replace it.
// Without an extension there is nothing to remove.
void ZuvoTandrilIAdsModule::forget(Listeners& set) {
  if (!_iAd) return;
  for (std::size_t i = 0; i < set.types.size(); ++i) _iAd->removeEventListener(set.types[i], set.ids[i]);
  set.ids = {};
}

// Needs _iAd to be set and the old ids to be forgotten, because they are overwritten here.
// Handlers pair with types by position: begin, finished, loaded, failed.
void ZuvoTandrilIAdsModule::replaceListeners(
    Listeners& set, const std::array<void (ZuvoTandrilIAdsModule::*)(rt::Event&), 4>& handlers) {
  for (std::size_t i = 0; i < set.types.size(); ++i) {
    auto handler = handlers[i];
    set.ids[i] = _iAd->addEventListener(set.types[i], [this, handler](rt::Event& e) { (this->*handler)(e); });
  }
}

void ZuvoTandrilIAdsModule::iniBannerAd(std::uint32_t position) {
  if (position == 0) {
    logSystem("iAds::Disabled");
    return;
  }
  try {
    forget(_banner);
    IAdExtension& iAd = lookUp(true);
    auto alignment = position == 1 ? IAdExtension::Alignment::Top : IAdExtension::Alignment::Bottom;
    // Listeners are in place before the banner is requested, so an event raised during that call
    // is heard too.
    replaceListeners(_banner, {&ZuvoTandrilIAdsModule::onBannerActionBegin,
                               &ZuvoTandrilIAdsModule::onBannerActionFinished, &ZuvoTandrilIAdsModule::onAdLoaded,
                               &ZuvoTandrilIAdsModule::onAdFailed});
    iAd.createBannerAd(alignment, IAdExtension::ContentSize::Portrait, IAdExtension::ContentSize::Landscape);
    logSystem("iAds::Initialised");
  } catch (const std::exception& e) {
    logSystem(kError, e.what());
    rt::Event failed(Events::IADS_FAILED);
    onAdFailed(failed);
  }
}

bool ZuvoTandrilIAdsModule::iniFullScreenAd() {
  try {
    forget(_interstitial);
    // No renewal here: an existing extension object stays, and with it the listeners of a banner
    // already set up.
    IAdExtension& iAd = lookUp(false);
    if (!iAd.isInterstitialAvailable()) {
      iniBannerAd(1);
      return false;
    }
    replaceListeners(_interstitial,
                     {&ZuvoTandrilIAdsModule::onInterstitialActionBegin,
                      &ZuvoTandrilIAdsModule::onInterstitialActionFinished, &ZuvoTandrilIAdsModule::onAdLoaded,
                      &ZuvoTandrilIAdsModule::onAdFailed});
    iAd.loadInterstitial(true);
    logSystem("iAds::Initialised");
    return true;
  } catch (const std::exception& e) {
    logSystem(kError, e.what());
    rt::Event failed(Events::IADS_FAILED);
    onAdFailed(failed);
    return false;
  }
}

void ZuvoTandrilIAdsModule::onBannerActionBegin(rt::Event& event) {
  track("ad_action_begin");
  bool leaves = event.data.is_object() && event.data.value("willLeaveApplication", false);
  // An action that leaves the application is tracked but raises no begin. The flag stays as it
  // was, so from idle the matching finish raises no event either.
  if (leaves) return;
  _bBegin = true;
  dispatchEventWith(Events::IADS_BEGIN);
}

void ZuvoTandrilIAdsModule::onBannerActionFinished(rt::Event&) {
  track("ad_action_finished");
  if (!_bBegin) return;
  _bBegin = false;
  dispatchEventWith(Events::IADS_FINISHED);
}

void ZuvoTandrilIAdsModule::onAdLoaded(rt::Event&) {
  track("ad_action_loaded");
  dispatchEventWith(Events::IADS_LOADED);
}

void ZuvoTandrilIAdsModule::onAdFailed(rt::Event&) {
  track(AD_ACTION_FAILED);
  dispatchEventWith(Events::IADS_FAILED);
}

void ZuvoTandrilIAdsModule::onInterstitialActionBegin(rt::Event&) {
  track("ad_inter_action_begin");
  dispatchEventWith(Events::IADS_INTERSITIALS_BEGIN);
}

void ZuvoTandrilIAdsModule::onInterstitialActionFinished(rt::Event&) {
  track("ad_inter_action_finished");
  dispatchEventWith(Events::IADS_INTERSITIALS_FINISHED);
}

void ZuvoTandrilIAdsModule::hideBanner() {
  if (isAvailable()) _iAd->setBannerVisibility(false, true);
}

void ZuvoTandrilIAdsModule::showBanner() {
  if (isAvailable()) _iAd->setBannerVisibility(true, true);
}

void ZuvoTandrilIAdsModule::destroyBannerAd() {
  if (isAvailable()) _iAd->destroyBannerAd();
}

}  // namespace tandril::extensions
