#pragma once
// The common base of the heroes and the bad items; adds nothing to the
// engine's physics object.
#include "engine/core/PhysicsObject.h"

namespace game {

class BaseUpdateItem : public engine::PhysicsObject {
 public:
  using PhysicsObject::PhysicsObject;
};

}  // namespace game
