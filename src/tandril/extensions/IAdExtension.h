#pragma once
// The iAd native extension: one instance (made by the registry's creation
// call) that shows a banner and interstitials and raises its notices on itself.
#include <string>

#include "tandril/extensions/NativeExtensions.h"

namespace tandril::extensions {

class IAdExtension : public NativeExtension {
 public:
  // Banner notices; ACTION_BEGIN carries {"willLeaveApplication": bool}.
  static constexpr const char* BANNER_ACTION_BEGIN = "banner_action_begin";
  static constexpr const char* BANNER_ACTION_FINISHED = "banner_action_finished";
  static constexpr const char* BANNER_LOADED = "banner_loaded";
  static constexpr const char* BANNER_FAILED = "banner_failed";
  // Interstitial notices.
  static constexpr const char* INTERSTITIAL_ACTION_BEGIN = "interstitial_action_begin";
  static constexpr const char* INTERSTITIAL_ACTION_FINISHED = "interstitial_action_finished";
  static constexpr const char* INTERSTITIAL_LOADED = "interstitial_loaded";
  static constexpr const char* INTERSTITIAL_FAILED = "interstitial_failed";

  enum class Alignment { Top, Bottom };
  enum class ContentSize { Portrait, Landscape };

  virtual bool isIAdAvailable() = 0;
  virtual void createBannerAd(Alignment alignment, ContentSize portrait, ContentSize landscape) = 0;
  // `animated`: the change slides in or out.
  virtual void setBannerVisibility(bool visible, bool animated) = 0;
  virtual void destroyBannerAd() = 0;
  virtual bool isInterstitialAvailable() = 0;
  // `showWhenLoaded`: the interstitial appears as soon as it has loaded.
  virtual void loadInterstitial(bool showWhenLoaded) = 0;
};

}  // namespace tandril::extensions
