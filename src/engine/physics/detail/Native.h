/*
 * Converts vectors between pixels and Box2D's metres, and gives the physics sources typed access
 * to the private solver handles and step hooks of the game-facing classes. Shape can thus keep its
 * fixtures as untyped pointers.
 */
#pragma once
// Internal: the solver types behind the game-facing physics classes. Included
// only by the physics layer's own sources.
#include <box2d/box2d.h>

#include "engine/physics/Body.h"
#include "engine/physics/Constraint.h"
#include "engine/physics/Shape.h"
#include "engine/physics/Units.h"
#include "engine/physics/Vec2.h"

namespace engine::physics {
class PhysicsWorld;
}

namespace engine::physics::detail {

// 100 px becomes 2 m. The solver's floats hold fewer digits than Vec2, so a value may not come
// back exactly.
inline b2Vec2 toB2(Vec2 px) { return {float(toMetres(px.x)), float(toMetres(px.y))}; }
inline Vec2 fromB2(b2Vec2 m) { return {toPixels(m.x), toPixels(m.y)}; }

struct Access {
  static b2Body* native(const Body& b) { return static_cast<b2Body*>(b.native_); }
  static void clearNative(Body& b) { b.native_ = nullptr; }
  static std::vector<void*>& fixtures(Shape& s) { return s.fixtures_; }
  static b2Joint* native(const Constraint& c) { return static_cast<b2Joint*>(c.native_); }
  // Clears the pointer alone; the joint itself is not destroyed by this.
  static void forgetNative(Constraint& c) { c.native_ = nullptr; }
  static void beforeStep(Constraint& c) { c.beforeStep(); }
  static void afterStep(Constraint& c) { c.afterStep(); }
  // Defined in WorldImpl.h.
  static b2World& world(PhysicsWorld& w);
};

// Relies on the fixture's user data holding its Shape's address; the result owns nothing.
inline Shape* shapeOf(b2Fixture* f) { return reinterpret_cast<Shape*>(f->GetUserData().pointer); }
inline Body* bodyOf(b2Body* b) { return reinterpret_cast<Body*>(b->GetUserData().pointer); }

}  // namespace engine::physics::detail
