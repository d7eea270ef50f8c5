/*
 * Adds the polygons one by one and recentres the body once, so the shift reflects their combined
 * mass.
 */
#include "game/food/VarnickIsoBody.h"

namespace game::food {

std::shared_ptr<engine::physics::Body> VarnickIsoBody::runOnPolygon(engine::physics::PhysicsWorld& world,
                                                                    std::shared_ptr<engine::physics::Body> body,
                                                                    engine::physics::Vec2& pivot,
                                                                    std::vector<Polygon>& polygons) {
  if (!body) body = world.createBody(engine::physics::BodyType::Dynamic);
  for (auto& polygon : polygons) body->addPolygon(polygon);
  polygons.clear();
  // Has to follow the loop, as each added shape can move the centre of mass.
  pivot = body->centreShapesOnMass();
  return body;
}

}  // namespace game::food
