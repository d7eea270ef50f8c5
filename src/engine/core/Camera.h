#pragma once
// Follows a target within bounds, holding the target's point at a ratio of
// the screen, easing towards it per axis (1: no lag, 0: never moves).
#include <memory>

#include "engine/physics/Vec2.h"

namespace engine {

class GameObject;

struct Bounds {
  double x = 0, y = 0, width = 0, height = 0;
};

class Camera {
 public:
  using Vec2 = physics::Vec2;

  // Starts following at once: the first place is the target's.
  void setUp(const std::shared_ptr<GameObject>& target, Bounds bounds, Vec2 screenRatio, Vec2 easing,
             Vec2 screenSize = {1364, 768});
  void stop() { target_.reset(); }
  bool following() const { return !target_.expired(); }

  // Once per state update, after the objects.
  void update();

  // The followed point in level coordinates.
  Vec2 position() const { return position_; }
  // The level point at the screen's top-left corner.
  Vec2 viewOrigin() const { return position_ - Vec2{ratio_.x * screen_.x, ratio_.y * screen_.y}; }
  double zoom() const { return 1.0; }

 private:
  void clamp();

  std::weak_ptr<GameObject> target_;
  Bounds bounds_;
  Vec2 ratio_, easing_{1, 1}, screen_{1364, 768};
  Vec2 position_;
  bool bounded_ = false;
};

}  // namespace engine
