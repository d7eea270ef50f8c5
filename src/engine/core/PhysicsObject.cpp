/*
 * Keeps a physics body and the object's stored position and rotation in line. Setters write both;
 * getters read the body while it is alive and the stored values otherwise. The body is made on the
 * first insert into a state, disabled and enabled again as a pool recycles the object, and
 * destroyed on removal. Angles are degrees here and radians in the body.
 */
#include "engine/core/PhysicsObject.h"

#include "engine/core/Physics.h"
#include "engine/core/State.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Units.h"

namespace engine {

using physics::degToRad;
using physics::radToDeg;

physics::PhysicsWorld* PhysicsObject::world() const {
  if (!state() || !state()->physics() || !state()->physics()->hasWorld()) return nullptr;
  return &state()->physics()->world();
}

double PhysicsObject::x() const { return body_ && body_->alive() ? body_->position().x : SpriteObject::x(); }
double PhysicsObject::y() const { return body_ && body_->alive() ? body_->position().y : SpriteObject::y(); }
double PhysicsObject::rotation() const {
  return body_ && body_->alive() ? radToDeg(body_->angle()) : SpriteObject::rotation();
}

void PhysicsObject::setX(double v) {
  SpriteObject::setX(v);
  // The body takes a whole position, so its own y is passed back unchanged.
  if (body_) body_->setPosition({v, body_->position().y});
}
void PhysicsObject::setY(double v) {
  SpriteObject::setY(v);
  if (body_) body_->setPosition({body_->position().x, v});
}
void PhysicsObject::setRotation(double degrees) {
  SpriteObject::setRotation(degrees);
  if (body_) body_->setAngle(degToRad(degrees));
}

bool PhysicsObject::setProperty(const std::string& key, const rt::Record& v) {
  if (key == "radius") setRadius(toNumber(v, radius_));
  else return SpriteObject::setProperty(key, v);
  return true;
}

void PhysicsObject::addedToState() {
  if (!body_) setUpPhysics();
}

// The state needs its physics object before this one is added: without a world no body is made,
// and State::insert calls addedToState only once per object.
void PhysicsObject::setUpPhysics() {
  auto* w = world();
  if (!w) return;
  body_ = w->createBody(physics::BodyType::Dynamic, {SpriteObject::x(), SpriteObject::y()},
                        degToRad(SpriteObject::rotation()));
  // shared_from_this needs an owning shared_ptr, so this cannot run from a constructor.
  body_->setOwner(std::static_pointer_cast<physics::Owner>(shared_from_this()));
  if (radius_ > 0) body_->addCircle(radius_);
  else if (width() > 0 && height() > 0) body_->addBox(width(), height());
}

void PhysicsObject::destroy() {
  // Needs the world, so it comes before the base call, which clears the state pointer.
  if (body_ && body_->alive()) {
    // Keep the last place for readers after the body is gone.
    SpriteObject::setX(body_->position().x);
    SpriteObject::setY(body_->position().y);
    SpriteObject::setRotation(radToDeg(body_->angle()));
    body_->world()->destroyBody(body_);
  }
  SpriteObject::destroy();
}

void PhysicsObject::leavePlay() {
  if (body_) body_->takeOutOfWorld();
  SpriteObject::leavePlay();
}

void PhysicsObject::returnToPlay() {
  if (body_) body_->putBackIntoWorld();
  SpriteObject::returnToPlay();
}

}  // namespace engine
