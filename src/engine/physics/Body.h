#pragma once
// A rigid body in game units: pixels, pixels per second, radians clockwise on
// screen, impulses in mass x pixels per second. Made by PhysicsWorld.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/BodyType.h"
#include "engine/physics/Material.h"
#include "engine/physics/Owner.h"
#include "engine/physics/Shape.h"
#include "engine/physics/Vec2.h"

namespace engine::physics {

class Constraint;
class PhysicsWorld;
namespace detail { struct Access; }

class Body {
 public:
  ~Body();
  Body(const Body&) = delete;
  Body& operator=(const Body&) = delete;

  // Creation order within its world; the world's static body is 0.
  std::uint64_t id() const { return id_; }
  // False once destroyed (or once its world is gone).
  bool alive() const { return native_ != nullptr; }
  PhysicsWorld* world() const { return native_ ? world_ : nullptr; }

  BodyType type() const;
  void setType(BodyType type);

  Vec2 position() const;
  void setPosition(Vec2 p);
  double angle() const;
  void setAngle(double radians);
  void setTransform(Vec2 p, double radians);

  Vec2 velocity() const;
  void setVelocity(Vec2 v);
  double angularVelocity() const;
  void setAngularVelocity(double radiansPerSecond);

  void applyImpulse(Vec2 impulse, Vec2 worldPoint);
  void applyImpulseAtCentre(Vec2 impulse);

  // Mass = density x area / 1000 for every shape; 0 for static and kinematic bodies.
  double mass() const;
  // The centre of mass in body coordinates.
  Vec2 localCentreOfMass() const;

  // Contacts and joints no longer turn it; a set angular velocity still does.
  bool rotationLocked() const;
  void setRotationLocked(bool locked);
  void setBullet(bool bullet);
  bool isBullet() const;

  // Taking a body out ends its interactions; putting it back begins them anew.
  bool inWorld() const;
  void takeOutOfWorld();
  void putBackIntoWorld();

  Vec2 toLocal(Vec2 worldPoint) const;
  Vec2 toWorld(Vec2 localPoint) const;

  // Shapes in creation order.
  const std::vector<std::shared_ptr<Shape>>& shapes() const { return shapes_; }
  std::shared_ptr<Shape> addCircle(double radius, Vec2 offset = {}, const Material& m = {});
  std::shared_ptr<Shape> addBox(double width, double height, Vec2 offset = {}, double angle = 0,
                                const Material& m = {});
  // Any simple polygon; it is held as convex pieces of at most eight vertices.
  // Null (and a log line) when the outline encloses no area.
  std::shared_ptr<Shape> addPolygon(const std::vector<Vec2>& vertices, const Material& m = {});
  void removeShape(const std::shared_ptr<Shape>& shape);
  void removeAllShapes();
  void setMaterial(const Material& m);
  // Moves every shape by shift in body coordinates; the body stays put.
  void translateShapes(Vec2 shift);
  // Moves the shapes so that the centre of mass is the origin; returns the shift.
  Vec2 centreShapesOnMass();
  // Sum of the shapes' areas in square pixels.
  double area() const;

  std::shared_ptr<Owner> owner() const { return owner_.lock(); }
  void setOwner(std::weak_ptr<Owner> owner) { owner_ = std::move(owner); }

  // Constraints attached to the body, in creation order.
  const std::vector<std::shared_ptr<Constraint>>& constraints() const { return constraints_; }
  // Takes a constraint off this body's list only; it keeps acting.
  void detachConstraint(const Constraint* c);

 private:
  friend class PhysicsWorld;
  friend class Constraint;
  friend struct detail::Access;
  Body(PhysicsWorld* world, std::uint64_t id, void* native);
  std::shared_ptr<Shape> attach(std::shared_ptr<Shape> shape);
  void rebuildFixtures(Shape& shape);
  void dropFixtures(Shape& shape);

  PhysicsWorld* world_;
  std::uint64_t id_;
  void* native_;
  std::weak_ptr<Owner> owner_;
  std::vector<std::shared_ptr<Shape>> shapes_;
  std::vector<std::shared_ptr<Constraint>> constraints_;
};

}  // namespace engine::physics
