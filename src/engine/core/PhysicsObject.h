#pragma once
// An object with a body and a view; the view follows the body. The physics
// set-up runs when a state adds the object: the body is made at x, y turned by
// rotation, with a circle of `radius` when it is above 0, else a box of width
// x height (no shape when that is empty), dynamic, in the world default
// material. Position and rotation read and write the body once it exists.
#include <memory>

#include "engine/core/SpriteObject.h"
#include "engine/physics/Body.h"

namespace engine {

namespace physics { class PhysicsWorld; }

class PhysicsObject : public SpriteObject {
 public:
  using SpriteObject::SpriteObject;

  const std::shared_ptr<physics::Body>& body() const { return body_; }
  // The world of the state's physics object (null outside a state).
  physics::PhysicsWorld* world() const;

  double radius() const { return radius_; }
  void setRadius(double r) { radius_ = r; }

  double x() const override;
  void setX(double v) override;
  double y() const override;
  void setY(double v) override;
  double rotation() const override;
  void setRotation(double degrees) override;

  bool setProperty(const std::string& key, const rt::Record& value) override;

 protected:
  void addedToState() override;
  // The body and its shape; subclasses adjust it after calling the base.
  virtual void setUpPhysics();
  void destroy() override;
  void leavePlay() override;
  void returnToPlay() override;

 private:
  std::shared_ptr<physics::Body> body_;
  double radius_ = 0;
};

}  // namespace engine
