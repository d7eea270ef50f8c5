#pragma once
// Turns an ordered list of convex polygons into the shapes of one body whose
// origin is its centre of mass; the ham and the fish build their bodies with it.
#include <memory>
#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/PhysicsWorld.h"

namespace game::food {

class VarnickIsoBody {
 public:
  using Polygon = std::vector<engine::physics::Vec2>;

  // Adds every polygon to body (a new dynamic body of world when it is null)
  // in the world's default material, empties the list, moves the shapes so that
  // the centre of mass is the body's origin and writes that shift into pivot.
  static std::shared_ptr<engine::physics::Body> runOnPolygon(engine::physics::PhysicsWorld& world,
                                                             std::shared_ptr<engine::physics::Body> body,
                                                             engine::physics::Vec2& pivot,
                                                             std::vector<Polygon>& polygons);
};

}  // namespace game::food
