#pragma once
// The AdMob native extension as the AdMob module uses it: initialisation,
// one banner, one interstitial. Its notices are events raised on itself.
// Errors of the binding arrive as exceptions, which the module catches.
#include <memory>
#include <optional>
#include <string>

#include "tandril/extensions/NativeExtensions.h"

namespace rt::native {
class NativeStage;
}

namespace tandril::extensions {

class AdMobExtension : public NativeExtension {
 public:
  // Notices.
  static constexpr const char* AD_LOADED = "ad_loaded";
  static constexpr const char* AD_FAILED = "ad_failed";
  static constexpr const char* AD_CLOSED = "ad_closed";
  // The player followed the advertisement out of the application.
  static constexpr const char* AD_LEFT_APPLICATION = "ad_left_application";

  enum class BannerSize { Standard };

  // No application id: none was found in the promo settings.
  virtual void init(const std::shared_ptr<rt::native::NativeStage>& stage, const std::optional<std::string>& appId) = 0;
  virtual void initBanner(const std::string& unitId, BannerSize size) = 0;
  virtual void disposeBanner() = 0;
  virtual void initInterstitial(const std::string& unitId) = 0;
  // Loads the interstitial with a new, empty ad request.
  virtual void loadInterstitial() = 0;
  virtual bool isInterstitialLoaded() = 0;
  virtual void showInterstitial() = 0;
};

}  // namespace tandril::extensions
