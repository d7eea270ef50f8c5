#pragma once
// A container that shows its children only inside a rectangle of its own space
// (its bounds on the output, when rotated). Bounds and touches are cut the same way.
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Rectangle.h"

namespace rt::native {

class NativeClip : public Sprite {
 public:
  explicit NativeClip(const Rectangle& clip) : clip_(clip) {}

  const Rectangle& clipRect() const { return clip_; }
  void setClipRect(const Rectangle& r) { clip_ = r; }

  Rectangle getBounds(const DisplayObject* target) override;
  DisplayObject* hitTest(Point local) override;
  void render(Painter& painter) override;

 private:
  Rectangle clip_;
};

}  // namespace rt::native
