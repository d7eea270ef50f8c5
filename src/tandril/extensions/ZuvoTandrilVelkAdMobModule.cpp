/*
 * Runs AdMob banners and interstitials, keeping an interstitial loading ahead of the next showing.
 * init starts the extension and requests the first one; showIntersitial shows it if it is loaded
 * and waits for the first notice. Both the waiting path and the immediate refusal end in outcome,
 * which informs the caller and requests the next one. _bSupport, set once the extension has
 * started, guards the calls into it.
 */
#include "tandril/extensions/ZuvoTandrilVelkAdMobModule.h"

#include <stdexcept>

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "runtime/core/Log.h"

namespace tandril::extensions {

ZuvoTandrilVelkAdMobModule& ZuvoTandrilVelkAdMobModule::instance() {
  static ZuvoTandrilVelkAdMobModule module;
  return module;
}

void ZuvoTandrilVelkAdMobModule::init(const std::optional<std::string>& appId,
                                      const std::optional<std::string>& bannerId,
                                      const std::optional<std::string>& interstitialId) {
  try {
    std::string why;
    _admob = NativeExtensions::find<AdMobExtension>("admob", &why);
    // A missing extension takes the same way out as a failing one, with the reason in the log.
    if (!_admob) throw std::runtime_error(why);
    _admob->init(ZuvoTandrilGameFrameworkAddons::instance().stage(), appId);
    // Set before the ad units, so an exception from a banner or interstitial leaves the module in
    // use.
    _bSupport = true;
    if (!bannerId && !interstitialId) return;
    if (bannerId) _admob->initBanner(*bannerId, AdMobExtension::BannerSize::Standard);
    if (interstitialId) {
      _admob->initInterstitial(*interstitialId);
      // Loading starts right away so that the first showing can find an interstitial ready.
      initNewInterstitialBanner();
    }
    _admob->addEventListener(AdMobExtension::AD_LOADED, [](rt::Event&) { rt::log("AD_LOADED"); });
    _admob->addEventListener(AdMobExtension::AD_FAILED, [](rt::Event&) { rt::log("AD_FAILED"); });
  } catch (const std::exception& e) {
    rt::log(std::string("Erro init Admob ") + e.what());
  }
}

void ZuvoTandrilVelkAdMobModule::showIntersitial(std::function<void(bool)> handler) {
  bool loaded = false;
  if (_bSupport) {
    try {
      loaded = _admob->isInterstitialLoaded();
    } catch (const std::exception& e) {
      rt::log(std::string("Erro show Admob ") + e.what());
    }
  }
  if (!loaded) {
    // Nothing has been registered yet, so outcome is told to skip the removal of listeners.
    outcome(false, true, std::move(handler));
    return;
  }
  // The first of the three notices decides; the others then reach nobody.
  auto decided = std::make_shared<bool>(false);
  // The flag sits behind a shared pointer because the lambda is copied into three listeners; a
  // plain bool would be separate in each copy.
  auto decide = [this, decided, handler = std::move(handler)](bool shown) {
    if (*decided) return;
    *decided = true;
    outcome(shown, false, handler);
  };
  _idClosed = _admob->addEventListener(AdMobExtension::AD_CLOSED, [decide](rt::Event&) { decide(true); });
  // Leaving the application through the ad counts as shown, just like closing it.
  _idLeft = _admob->addEventListener(AdMobExtension::AD_LEFT_APPLICATION, [decide](rt::Event&) { decide(true); });
  _idFailed = _admob->addEventListener(AdMobExtension::AD_FAILED, [decide](rt::Event&) { decide(false); });
  try {
    _admob->showInterstitial();
  } catch (const std::exception& e) {
    rt::log(std::string("Erro show Admob ") + e.what());
    decide(false);
  }
}

// The listeners come off before the next load is requested. AD_FAILED would otherwise let a failed
// load pass for the result of this showing.
void ZuvoTandrilVelkAdMobModule::outcome(bool shown, bool atOnce, std::function<void(bool)> handler) {
  if (_bSupport && !atOnce) {
    _admob->removeEventListener(AdMobExtension::AD_CLOSED, _idClosed);
    _admob->removeEventListener(AdMobExtension::AD_LEFT_APPLICATION, _idLeft);
    _admob->removeEventListener(AdMobExtension::AD_FAILED, _idFailed);
  }
  if (handler) handler(shown);
  initNewInterstitialBanner();
  if (atOnce && ZuvoTandrilGameFrameworkAddons::instance().game_type() == ZuvoTandrilGameFrameworkAddons::GAME_FULL)
    initNewInterstitialBanner();
}

// Errors are swallowed because loading is only preparation: if it fails, the next showing finds
// nothing loaded and reports false.
void ZuvoTandrilVelkAdMobModule::initNewInterstitialBanner() {
  if (!_bSupport) return;
  try {
    _admob->loadInterstitial();
  } catch (...) {
  }
}

// Disposes of the banner instead of just hiding it; in this class only init creates one.
void ZuvoTandrilVelkAdMobModule::hideBanner() {
  if (!_bSupport) return;
  try {
    _admob->disposeBanner();
  } catch (...) {
  }
}

}  // namespace tandril::extensions
