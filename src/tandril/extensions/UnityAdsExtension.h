#pragma once
// The Unity Ads native extension: one shared instance that plays a video.
// `isSupported` tells whether the device can play them.
#include <string>

#include "tandril/extensions/NativeExtensions.h"

namespace tandril::extensions {

class UnityAdsExtension : public NativeExtension {
 public:
  // The video was watched to its end.
  static constexpr const char* VIDEO_COMPLETED = "onVideoCompleted";
  // The video view closed, after its end or earlier.
  static constexpr const char* VIDEO_CLOSED = "onHide";
  // The video could not be played.
  static constexpr const char* VIDEO_FAILED = "onVideoError";

  virtual void init(const std::string& gameId) = 0;
  virtual bool isVideoReady() = 0;
  virtual void showVideo() = 0;
};

}  // namespace tandril::extensions
