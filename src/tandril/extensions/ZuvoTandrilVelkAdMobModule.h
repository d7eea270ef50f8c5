#pragma once
// AdMob interstitials behind one contract: `init` once with the promo
// settings' ids, then `showIntersitial`, whose handler learns exactly once
// whether an advertisement was shown. Inert without its native extension.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/core/EventDispatcher.h"
#include "tandril/extensions/AdMobExtension.h"

namespace tandril::extensions {

class ZuvoTandrilVelkAdMobModule : public rt::EventDispatcher {
 public:
  static ZuvoTandrilVelkAdMobModule& instance();

  // A null id prepares nothing of its kind; an empty one is passed on.
  void init(const std::optional<std::string>& appId, const std::optional<std::string>& bannerId = std::nullopt,
            const std::optional<std::string>& interstitialId = std::nullopt);
  void showIntersitial(std::function<void(bool)> handler = nullptr);
  // Asks for the next interstitial.
  void initNewInterstitialBanner();
  void hideBanner();
  bool isSupport() const { return _bSupport; }

 private:
  ZuvoTandrilVelkAdMobModule() = default;
  void outcome(bool shown, bool atOnce, std::function<void(bool)> handler);

  bool _bSupport = false;
  std::shared_ptr<AdMobExtension> _admob;
  rt::ListenerId _idClosed = 0, _idLeft = 0, _idFailed = 0;
};

}  // namespace tandril::extensions
