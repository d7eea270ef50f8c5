/*
 * Moves a followed point towards its target by a share of the gap at each update, then clamps it
 * so the view stays within the bounds. The target is held weakly; once it is gone, the camera
 * stays where it is.
 */
#include "engine/core/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

void Camera::setUp(const std::shared_ptr<GameObject>& target, Bounds bounds, Vec2 screenRatio, Vec2 easing,
                   Vec2 screenSize) {
  target_ = target;
  bounds_ = bounds;
  ratio_ = screenRatio;
  easing_ = easing;
  screen_ = screenSize;
  bounded_ = true;
  if (target) position_ = {target->x(), target->y()};
  clamp();
}

void Camera::update() {
  auto target = target_.lock();
  if (!target) return;
  position_.x += (target->x() - position_.x) * easing_.x;
  position_.y += (target->y() - position_.y) * easing_.y;
  clamp();
}

void Camera::clamp() {
  if (!bounded_) return;
  auto axis = [](double pos, double ratioOffset, double lo, double extent, double screen) {
    double origin = pos - ratioOffset;
    double hi = lo + extent - screen;
    // With lo 0, extent 2000, screen 1364 and offset 682, hi is 636: position 300 becomes 682 and
    // 1800 becomes 1318. An extent smaller than the screen pins the view to lo, as std::clamp
    // needs lo <= hi.
    origin = hi < lo ? lo : std::clamp(origin, lo, hi);
    return origin + ratioOffset;
  };
  position_.x = axis(position_.x, ratio_.x * screen_.x, bounds_.x, bounds_.width, screen_.x);
  position_.y = axis(position_.y, ratio_.y * screen_.y, bounds_.y, bounds_.height, screen_.y);
}

}  // namespace engine
