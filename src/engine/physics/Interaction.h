#pragma once
// What interaction listeners receive: one record per body pair, whatever the
// number of touching shapes.
#include <memory>

#include "engine/physics/Vec2.h"

namespace engine::physics {

class Body;

struct Interaction {
  // In creation order: first is the older body.
  std::shared_ptr<Body> first;
  std::shared_ptr<Body> second;
  // True when two solid shapes touch (a collision); false for a sensor overlap.
  bool collision = false;
  // Total impulse of the collision during the step it began, mass x px/s.
  Vec2 totalImpulse;

  double impulseLength() const { return totalImpulse.length(); }
};

// The pre-phase answer; either holds for the current step only.
enum class PreVerdict { Accept, Ignore };

}  // namespace engine::physics
