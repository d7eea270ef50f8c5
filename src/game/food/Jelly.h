#pragma once
// The jelly: a good food made of a soft ring of segment bodies held by stiff
// and soft pivots and kept round by an inner pressure. No layout places it; it
// is built so that eating, sliding, falling out and removal act on the whole
// ring (its position is the ring's centre; moving it moves every segment).
#include <memory>
#include <vector>

#include "engine/physics/Constraint.h"
#include "game/food/BaseGoodFood.h"

namespace game::food {

class Jelly : public BaseGoodFood {
 public:
  static constexpr int OUTLINE_VERTICES = 16;
  static constexpr double OUTLINE_RADIUS = 30;
  static constexpr double THICKNESS = 10;
  static constexpr double MAX_SEGMENT = 40;
  static constexpr double FREQUENCY = 15;
  static constexpr double DAMPING = 1;

  struct Segment {
    std::shared_ptr<engine::physics::Body> body;
    // The outer edge in body coordinates; its normal points out of the ring.
    engine::physics::Vec2 edgeFrom, edgeTo;
  };
  // A compound of segment bodies and the joints between them.
  struct SoftBody {
    std::vector<Segment> segments;
    std::vector<std::shared_ptr<engine::physics::Constraint>> joints;
    double initialArea = 0;
    // The polygon through the outer start points of the segments, in world coordinates.
    double area() const;
  };

  Jelly(const std::string& name, rt::Record params);

  const std::vector<SoftBody>& softBodies() const { return _softBodies; }

  double x() const override;
  void setX(double v) override;
  double y() const override;
  void setY(double v) override;

  std::vector<std::shared_ptr<engine::physics::Body>> foodBodies() const override;
  void update(double dt) override;

 protected:
  void init() override;
  void setUpPhysics() override;
  void destroy() override;

 private:
  SoftBody buildSoftBody(engine::physics::PhysicsWorld& world, const std::vector<engine::physics::Vec2>& outline,
                         engine::physics::Vec2 position);
  engine::physics::Vec2 centre() const;
  void moveBy(engine::physics::Vec2 shift);

  std::vector<SoftBody> _softBodies;
};

}  // namespace game::food
