#pragma once
// When the game shows a full-screen advertisement and which network shows it.
// `init` fetches the promo settings of this application and version (installed
// application only) and sets up the AdMob and Unity Ads modules; each
// `showInterstitial` is refused until the interval since the last shown
// advertisement has passed, else picks a network by weight and falls back to
// the other. The handler is called exactly once per request.
#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "runtime/core/EventDispatcher.h"

namespace pugi {
class xml_document;
}

namespace tandril::extensions {

class ZuvoTandrilInterstitialModule : public rt::EventDispatcher {
 public:
  struct AdMobSettings {
    std::optional<std::string> appID, keyBanner, keyFullScreen;
    double show = NAN;
  };
  struct Unity3dSettings {
    std::optional<std::string> gameID;
    double show = NAN;
  };

  static ZuvoTandrilInterstitialModule& instance();

  void init();
  // True when an attempt was started; the handler learns whether an
  // advertisement was shown, inside the call when nothing can be.
  bool showInterstitial(std::function<void(bool)> handler);

  // Milliseconds between two shown advertisements; NaN until settings for this
  // version were read.
  double delay() const { return _nDelay; }
  const AdMobSettings& admobObj() const { return _admobObj; }
  const Unity3dSettings& unity3dObj() const { return _unity3dObj; }

  // Reads the first item of the document for this version (null: none),
  // replacing what was read before.
  void readSettings(const pugi::xml_document* xml);

 private:
  ZuvoTandrilInterstitialModule() = default;
  void settingsArrived(const pugi::xml_document* xml);

  double _nDelay = NAN;
  double _currTime = 0;
  AdMobSettings _admobObj;
  Unity3dSettings _unity3dObj;
};

}  // namespace tandril::extensions
