/*
 * Gives food its shared physics and its two action states. Whether it floats is settled once, in
 * the constructor, and decides both the sensors made in setUpPhysics() and the spin damping in
 * update(). Work on the physics bodies goes through the virtual foodBodies(), so a food made of
 * several bodies can reuse sensor making, mass and destruction by overriding that one method.
 */
#include "game/food/BaseFood.h"

#include <cmath>

#include "GameQor.h"
#include "engine/core/Engine.h"
#include "game/LevelKinds.h"
#include "game/Settings.h"

namespace game::food {

namespace {

rt::Record withDefaultGroup(rt::Record params) {
  if (!params.is_object()) params = rt::Record::object();
  // A group of null counts as missing; any other value from the caller is kept.
  if (!params.contains("group") || params["group"].is_null()) params["group"] = BaseFood::DEFAULT_GROUP;
  return params;
}

bool divingLevelRuns() {
  auto* engine = engine::Engine::instance();
  return engine && dynamic_cast<const DivingLevel*>(engine->state()) != nullptr;
}

}  // namespace

BaseFood::BaseFood(std::string className, rt::Record params)
    : PhysicsObject(std::move(className), withDefaultGroup(std::move(params))) {
  setUpdateCallEnabled(true);
  _isFlying = divingLevelRuns();
}

void BaseFood::initialize(const rt::Record& params) {
  PhysicsObject::initialize(params);
  _actionState = REGULAR;
}

void BaseFood::setUpPhysics() {
  PhysicsObject::setUpPhysics();
  auto& b = body();
  if (!b) return;
  b->setMaterial(MATERIAL);
  b->setBullet(true);
  if (_isFlying) makeSensors();
}

void BaseFood::makeSensors() {
  for (auto& b : foodBodies())
    for (auto& shape : b->shapes()) shape->setSensor(true);
}

void BaseFood::initDestroing() {
  makeSensors();
  // A kinematic body is not moved by forces or gravity, so an eaten food goes just where its
  // velocity or position is set.
  for (auto& b : foodBodies()) b->setType(engine::physics::BodyType::Kinematic);
  _actionState = DESTROING;
}

std::vector<std::shared_ptr<engine::physics::Body>> BaseFood::foodBodies() const {
  // A dead body is left out, so callers get an empty list and their loops do nothing.
  if (body() && body()->alive()) return {body()};
  return {};
}

double BaseFood::foodMass() const {
  double mass = 0;
  for (auto& b : foodBodies()) mass += b->mass();
  return mass;
}

bool BaseFood::firstShapeIsSensor() const {
  auto bodies = foodBodies();
  if (bodies.empty() || bodies.front()->shapes().empty()) return false;
  return bodies.front()->shapes().front()->isSensor();
}

void BaseFood::update(double dt) {
  PhysicsObject::update(dt);
  if (_isFlying || !body() || !body()->alive()) return;
  double speed = body()->velocity().length();
  double drag = speed < SLOW_SPEED ? slowAngularDrag : standartAngularDrag;
  // The power makes the loss independent of the step length. A step of 1/60 s keeps about 0.996 of
  // the spin at normal speed and about 0.926 below SLOW_SPEED.
  body()->setAngularVelocity(body()->angularVelocity() * std::pow(1 - drag, Settings::fixedTimeDelta()));
}

double BaseFood::alpha() const { return view() ? view()->alpha() : 0; }
void BaseFood::alpha(double v) {
  if (view() && view()->alpha() != 0) view()->setAlpha(v);
}
double BaseFood::scaleX() const { return view() ? view()->scaleX() : 0; }
void BaseFood::scaleX(double v) {
  if (view() && view()->scaleX() != 0) view()->setScaleX(v);
}
double BaseFood::scaleY() const { return view() ? view()->scaleY() : 0; }
void BaseFood::scaleY(double v) {
  if (view() && view()->scaleY() != 0) view()->setScaleY(v);
}

rt::ImagePtr BaseFood::stillImage(const std::string& textureSequence) {
  auto textures = GameQor::assetManager().getTextures(textureSequence);
  // The empty case is tested first because back() on an empty list is undefined.
  return std::make_shared<rt::Image>(textures.empty() ? nullptr : textures.back());
}

}  // namespace game::food
