/*
 * Sets up a platform piece's body from its layout properties, frees the piece from its joints and
 * sounds the landing of food. Both killWidthJoints, during play, and destroy, at the end, go
 * through releaseConstraints, so the joints are let go before the piece is.
 */
#include "game/BasePlatform.h"

#include "engine/physics/Constraint.h"
#include "game/Sounds.h"
#include "game/food/CircleFood.h"

namespace game {

namespace {

rt::Record withDefaultGroup(rt::Record params) {
  if (!params.is_object()) params = rt::Record::object();
  if (!params.contains("group") || params["group"].is_null()) params["group"] = BasePlatform::DEFAULT_GROUP;
  return params;
}

}  // namespace

BasePlatform::BasePlatform(std::string name, rt::Record params)
    : PhysicsObject(std::move(name), withDefaultGroup(std::move(params))) {}

// Set isDynamic and density before setUpPhysics runs: this class passes them to the body there and
// nowhere else.
bool BasePlatform::setProperty(const std::string& key, const rt::Record& v) {
  if (key == "isDynamic") _isDynamic = engine::toFlag(v, _isDynamic);
  else if (key == "isInvisForPig") _isInvisForPig = engine::toFlag(v, _isInvisForPig);
  else if (key == "density") _density = engine::toNumber(v, _density);
  else return PhysicsObject::setProperty(key, v);
  return true;
}

void BasePlatform::setUpPhysics() {
  PhysicsObject::setUpPhysics();
  if (view()) {
    view()->setWidth(width());
    view()->setHeight(height());
  }
  auto& b = body();
  if (!b) return;
  if (!_isDynamic) b->setType(engine::physics::BodyType::Static);
  b->setMaterial(material(_density));
  if (_isSensor)
    for (auto& shape : b->shapes()) shape->setSensor(true);
}

void BasePlatform::releaseConstraints() {
  if (!body()) return;
  // Takes the front entry until none is left, because detaching shortens the list being walked.
  // The local handle is still needed after the detach.
  while (!body()->constraints().empty()) {
    auto constraint = body()->constraints().front();
    body()->detachConstraint(constraint.get());
    if (auto owner = std::dynamic_pointer_cast<engine::GameObject>(constraint->owner())) {
      if (!owner->kill()) owner->setKill(true);
    } else {
      constraint->setActive(false);
    }
  }
}

void BasePlatform::killWidthJoints() {
  if (kill()) return;
  releaseConstraints();
  setKill(true);
}

void BasePlatform::touchFood(food::BaseFood& food, double impulseLength) {
  // For a food of mass 2, an impulse of 120 gives 60 and is heard, while 100 gives exactly 50 and
  // is not. The negated test also silences NaN, as from 0 / 0.
  double ratio = impulseLength / food.foodMass();
  if (food.firstShapeIsSensor() || !(ratio > FALL_SOUND_RATIO)) return;
  bool melon = dynamic_cast<food::Melon*>(&food) != nullptr;
  Sounds::play(melon ? Sounds::BIG_FOOD_FALL : Sounds::REGULAR_FOOD_FALL);
}

void BasePlatform::destroy() {
  // Comes before the base class's destroy because it needs the body to reach the joints.
  releaseConstraints();
  PhysicsObject::destroy();
}

}  // namespace game
