/*
 * Applies one rectangle, in the container's own space, to bounds, touches and drawing, and leaves
 * the rest to the container.
 */
#include "runtime/native/NativeClip.h"

#include "runtime/render/Painter.h"

namespace rt::native {

Rectangle NativeClip::getBounds(const DisplayObject* target) {
  // Cut first, then transformed: the box around all four corners also fits a rotation, so 10 x 20
  // turned a quarter becomes 20 x 10.
  Rectangle own = DisplayObjectContainer::getBounds(this).intersection(clip_);
  if (target == this) return own;
  Matrix m = getTransformationMatrix(target);
  Point a = m.transform(own.x, own.y), b = m.transform(own.right(), own.y);
  Point c = m.transform(own.x, own.bottom()), d = m.transform(own.right(), own.bottom());
  double x0 = std::min({a.x, b.x, c.x, d.x}), y0 = std::min({a.y, b.y, c.y, d.y});
  double x1 = std::max({a.x, b.x, c.x, d.x}), y1 = std::max({a.y, b.y, c.y, d.y});
  return {x0, y0, x1 - x0, y1 - y0};
}

DisplayObject* NativeClip::hitTest(Point local) {
  if (!clip_.contains(local.x, local.y)) return nullptr;
  return DisplayObjectContainer::hitTest(local);
}

void NativeClip::render(Painter& painter) {
  painter.pushClip(clip_);
  DisplayObjectContainer::render(painter);
  painter.popClip();
}

}  // namespace rt::native
