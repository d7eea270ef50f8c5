#pragma once
// iAd banners and interstitials through the iAd extension, raising the six
// "iads_*" events. Nothing in this game sets it up; the sound player listens
// to its interstitial begin and finish events.
#include <array>
#include <cstdint>
#include <memory>

#include "runtime/core/EventDispatcher.h"
#include "tandril/extensions/IAdExtension.h"

namespace tandril::extensions {

class ZuvoTandrilIAdsModule : public rt::EventDispatcher {
 public:
  // Analytics action of a failed load or set-up.
  static constexpr const char* AD_ACTION_FAILED = "ad_action_failed";

  static ZuvoTandrilIAdsModule& instance();

  // 0 none, 1 top, any other value bottom.
  void iniBannerAd(std::uint32_t position);
  // True when an interstitial was requested; without interstitials on the
  // device a top banner is set up instead.
  bool iniFullScreenAd();
  void hideBanner();
  void showBanner();
  void destroyBannerAd();

  bool isAvailable() const;
  const std::shared_ptr<IAdExtension>& iAd() const { return _iAd; }

 private:
  ZuvoTandrilIAdsModule() = default;
  struct Listeners {
    std::array<const char*, 4> types;
    std::array<rt::ListenerId, 4> ids{};
  };
  // Makes the extension's instance when none exists (or, with `renew`, when it
  // reports iAd unavailable); throws when the class is missing.
  IAdExtension& lookUp(bool renew);
  void replaceListeners(Listeners& set, const std::array<void (ZuvoTandrilIAdsModule::*)(rt::Event&), 4>& handlers);
  void forget(Listeners& set);

  void onBannerActionBegin(rt::Event& event);
  void onBannerActionFinished(rt::Event&);
  void onAdLoaded(rt::Event&);
  void onAdFailed(rt::Event&);
  void onInterstitialActionBegin(rt::Event&);
  void onInterstitialActionFinished(rt::Event&);

  std::shared_ptr<IAdExtension> _iAd;
  bool _bBegin = false;
  Listeners _banner{{IAdExtension::BANNER_ACTION_BEGIN, IAdExtension::BANNER_ACTION_FINISHED,
                     IAdExtension::BANNER_LOADED, IAdExtension::BANNER_FAILED}};
  Listeners _interstitial{{IAdExtension::INTERSTITIAL_ACTION_BEGIN, IAdExtension::INTERSTITIAL_ACTION_FINISHED,
                           IAdExtension::INTERSTITIAL_LOADED, IAdExtension::INTERSTITIAL_FAILED}};
};

}  // namespace tandril::extensions
