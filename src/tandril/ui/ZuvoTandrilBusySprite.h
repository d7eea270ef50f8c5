#pragma once
// A modal busy overlay: a dimmed full-screen rectangle and a spinning picture
// on top of a target container (by default the GPU stage). It fades in after a
// short wait and lives until its owner disposes of it.
#include <memory>

#include "runtime/core/Signal.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"

namespace tandril::ui {

class ZuvoTandrilBusySprite : public rt::Sprite {
 public:
  // Radians turned on every rendered frame.
  static constexpr double TURN = 3.14159265358979323846 / 18;

  // Builds on top of the target; a failure while building leaves the overlay empty and unattached.
  static std::shared_ptr<ZuvoTandrilBusySprite> create(rt::DisplayObjectContainer* target = nullptr);

  // Null when building failed.
  const rt::QuadPtr& background() const { return _bg; }
  const rt::ImagePtr& image() const { return _image; }

 protected:
  void onDispose() override;

 private:
  void build(rt::DisplayObjectContainer* target);

  rt::QuadPtr _bg;
  rt::ImagePtr _image;
  rt::SlotId _frameSlot = 0;
};

using BusySpritePtr = std::shared_ptr<ZuvoTandrilBusySprite>;

}  // namespace tandril::ui
