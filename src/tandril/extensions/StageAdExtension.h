#pragma once
// The runtime vendor's stage-ad extension (iAd on iOS): banners and
// full-screen ads that attach to the stage. `isSupported` tells whether the
// device shows them. Each ad raises its notices on itself.
#include <memory>
#include <string>

#include "tandril/extensions/NativeExtensions.h"

namespace rt::native {
class NativeStage;
}

namespace tandril::extensions {

class StageAd : public rt::EventDispatcher {
 public:
  static constexpr const char* ACTION_BEGIN = "action_begin";
  static constexpr const char* ACTION_COMPLETE = "action_complete";
  // Full-screen ads only.
  static constexpr const char* LOAD_FAILED = "load_failed";
  static constexpr const char* UNLOADED = "unloaded";

  // "top" or "bottom" (banners).
  virtual void setAlignment(const std::string& alignment) = 0;
  virtual void attach(const std::shared_ptr<rt::native::NativeStage>& stage) = 0;
  virtual void detach() = 0;
};

class StageAdExtension : public NativeExtension {
 public:
  virtual std::shared_ptr<StageAd> createBanner() = 0;
  // Made and added to the stage by the extension.
  virtual std::shared_ptr<StageAd> createFullScreenAd(const std::shared_ptr<rt::native::NativeStage>& stage) = 0;
};

}  // namespace tandril::extensions
