#pragma once
// The portal's cover: a black square of 4096 x 4096 with the loading indicator
// at its centre, kept centred on the stage every frame while shown. The bridge
// shows it while the engine loads and whenever the engine asks.
#include <memory>

#include "runtime/core/Signal.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace rt::native {
class NativeStage;
}

namespace api::classes {

class Background : public rt::Sprite {
 public:
  static constexpr double SIZE = 4096;
  static constexpr const char* INDICATOR = "AssetLoadingIndicator";

  // The stage given, or the shared state's when none is.
  static std::shared_ptr<Background> create(const std::shared_ptr<rt::native::NativeStage>& stage = nullptr);

  // true: topmost on the stage, placed every frame; false: off the stage.
  void active(bool on);
  bool isActive() const { return placing_ != 0; }
  void handlerResize();
  rt::DisplayObjectPtr indicator() const { return indicator_; }

 private:
  void startPlacing();
  void stopPlacing();

  std::weak_ptr<rt::native::NativeStage> stage_;
  rt::DisplayObjectPtr indicator_;
  rt::SlotId placing_ = 0;
};

}  // namespace api::classes
