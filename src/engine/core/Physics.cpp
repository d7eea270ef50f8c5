/*
 * Advances its world by one step() per update whatever dt is, switching on the update calls that
 * GameObject leaves off by default.
 */
#include "engine/core/Physics.h"

namespace engine {

Physics::Physics(physics::WorldSettings settings, std::string name)
    : GameObject(std::move(name)), world_(std::make_unique<physics::PhysicsWorld>(settings)) {
  setUpdateCallEnabled(true);
}

void Physics::update(double) {
  if (world_) world_->step();
}

void Physics::destroy() {
  world_.reset();
  GameObject::destroy();
}

}  // namespace engine
