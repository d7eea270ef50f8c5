#pragma once
// Unity Ads videos in the place of an interstitial, behind the same contract
// as the AdMob module. The extension is looked up once, at construction.
#include <functional>
#include <memory>
#include <string>

#include "runtime/core/EventDispatcher.h"
#include "tandril/extensions/UnityAdsExtension.h"

namespace tandril::extensions {

class ZuvoTandrilUnity3dAdsModule : public rt::EventDispatcher {
 public:
  static ZuvoTandrilUnity3dAdsModule& instance();

  // An empty id counts as none.
  void init(const std::string& gameId);
  // The handler learns once whether a video was shown: a completed video or
  // one the player closed early counts as shown, a playback error does not.
  void showIntersitial(std::function<void(bool)> handler = nullptr);
  bool isSupport() const;
  bool isVideoReady() const;

 private:
  ZuvoTandrilUnity3dAdsModule();

  std::shared_ptr<UnityAdsExtension> _u3d;
};

}  // namespace tandril::extensions
