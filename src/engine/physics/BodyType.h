/*
 * Tells PhysicsWorld which kind of Box2D body to make.
 */
#pragma once

namespace engine::physics {

enum class BodyType { Static, Kinematic, Dynamic };

}  // namespace engine::physics
