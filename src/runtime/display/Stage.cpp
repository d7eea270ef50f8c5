/*
 * Holds the root's logical size, which sets its bounds whatever its children cover, and announces
 * real size changes to listeners.
 */
#include "runtime/display/Stage.h"

namespace rt {

Stage::Stage(int width, int height, std::uint32_t color)
    : width_(width), height_(height), color_(color & 0xFFFFFF), touches_(*this) {}

void Stage::setStageSize(int width, int height) {
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  dispatchEventWith("resize", false, Record{{"width", width}, {"height", height}});
}

DisplayObject* Stage::hitTest(Point local) {
  if (!visible() || !touchable()) return nullptr;
  // Children come first, so the stage answers just for points that none of them claims.
  DisplayObject* hit = DisplayObjectContainer::hitTest(local);
  return hit ? hit : this;
}

Rectangle Stage::getBounds(const DisplayObject* target) {
  return getTransformationMatrix(target).transformRect({0, 0, double(width_), double(height_)});
}

}  // namespace rt
