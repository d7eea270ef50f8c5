#include "runtime/native/NativeStage.h"

namespace rt::native {

void NativeStage::setStageSize(int width, int height) {
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  dispatchEventWith("resize", false, Record{{"width", width}, {"height", height}});
}

Matrix NativeStage::stageToOutput() const {
  if (scaleMode_ == ScaleMode::ExactFit && contentW_ > 0 && contentH_ > 0)
    return Matrix::scaling(double(width_) / contentW_, double(height_) / contentH_);
  return {};
}

Point NativeStage::outputToStage(double x, double y) const { return stageToOutput().inverted().transform(x, y); }

DisplayObject* NativeStage::hitTest(Point local) {
  // Only real content takes the mouse; empty parts let it through.
  return DisplayObjectContainer::hitTest(local);
}

bool NativeStage::mouseDown(double x, double y) {
  Point p = outputToStage(x, y);
  DisplayObject* hit = hitTest(p);
  pressed_ = hit ? hit->weak_from_this() : std::weak_ptr<DisplayObject>();
  pressedStage_ = hit == nullptr;
  return hit != nullptr;
}

bool NativeStage::mouseUp(double x, double y) {
  Point p = outputToStage(x, y);
  DisplayObject* hit = hitTest(p);
  auto pressed = pressed_.lock();
  bool pressedStage = pressedStage_;
  pressed_.reset();
  pressedStage_ = false;
  if (!hit) {
    // Pressed and released where no native object lies: the stage itself is
    // clicked, and the GPU list below still sees the press and the release.
    if (pressedStage) dispatchEventWith(CLICK, true, Record{{"stageX", p.x}, {"stageY", p.y}});
    return false;
  }
  auto keep = hit->weak_from_this().lock();
  if (pressed && pressed.get() == hit && !hit->disposed())
    hit->dispatchEventWith(CLICK, true, Record{{"stageX", p.x}, {"stageY", p.y}});
  return true;
}

}  // namespace rt::native
