/*
 * Pushes objects along the fan's axis for as long as it is switched on. The actionState setter
 * keeps clip, zone and sound in step, and update works out a separate impulse for each listed item
 * from its distance and area.
 */
#include "game/mech/Fan.h"

#include <algorithm>
#include <cmath>

#include "GameQor.h"
#include "game/Sounds.h"
#include "game/mech/FanSensor.h"

namespace game::mech {

namespace {

// The radius is fixed whatever the layout says, and the inverted flag is left to the constructor,
// which reads it from the untouched record.
rt::Record fanRecord(rt::Record params) {
  if (!params.is_object()) params = rt::Record::object();
  params["radius"] = Fan::RADIUS;
  params.erase("inverted");
  return params;
}

}  // namespace

Fan::Fan(const std::string& name, rt::Record params)
    : BaseMech(name, fanRecord(params)), _inverted(invertedFlag(params)) {}

// A value that cannot be read leaves the present setting as it was.
bool Fan::setProperty(const std::string& key, const rt::Record& v) {
  if (key == "pushPower")
    _pushPower = engine::toNumber(v, _pushPower);
  else if (key == "isTurnOn")
    isStartTurnOn = engine::toFlag(v, isStartTurnOn);
  else
    return BaseMech::setProperty(key, v);
  return true;
}

void Fan::init() {
  BaseMech::init();
  _layoutHeight = height();
  _view = std::make_shared<engine::AnimatedView>();
  auto& textures = GameQor::assetManager();
  _view->addAnimation(REGULAR_CLIP, textures.getTextures(REGULAR_CLIP), ANIMATION_FPS, false);
  _view->addAnimation(ACTIVE_CLIP, textures.getTextures(ACTIVE_CLIP), ANIMATION_FPS, true);
  _view->playAnimation(REGULAR_CLIP);
  setView(_view);
  setInverted(_inverted);
}

std::pair<int, int> Fan::touchAreaSize() const {
  int side = static_cast<int>(_layoutHeight);
  return {side, side};
}

void Fan::setUpPhysics() {
  BaseMech::setUpPhysics();
  if (body())
    for (auto& shape : body()->shapes()) shape->setSensor(true);
  if (auto* level = state()) {
    // The sensor is placed on the fan's own centre with its rotation, and shifts its box forward
    // itself.
    _fanSensor = engine::GameObject::create<FanSensor>(
        std::static_pointer_cast<Fan>(shared_from_this()), _inverted,
        rt::Record{
            {"x", x()}, {"y", y()}, {"width", _sensorWidth}, {"height", _layoutHeight}, {"rotation", rotation()}});
    level->add(_fanSensor);
  }
  // Runs after the sensor is made, so that a fan starting switched on has a zone to put into the
  // world.
  actionState(isStartTurnOn ? ACTIVE : REGULAR);
}

void Fan::actionState(const std::string& state) {
  _actionState = state;
  if (state == REGULAR) {
    _view->playAnimation(REGULAR_CLIP);
    if (_fanSensor) _fanSensor->inWorld(false);
    Sounds::stop(Sounds::FAN);
  } else {
    if (_fanSensor) _fanSensor->inWorld(true);
    _view->playAnimation(ACTIVE_CLIP);
    Sounds::play(Sounds::FAN, true, true);
  }
}

void Fan::update(double dt) {
  BaseMech::update(dt);
  if (_actionState == REGULAR || !body()) return;
  const double r = rotation() * M_PI / 180;
  const double power = (_inverted ? -1 : 1) * _pushPower;
  const engine::physics::Vec2 v{power * std::cos(r), power * std::sin(r)};
  const auto centre = body()->position();
  // A copy is walked, so the list may change during the loop.
  for (auto& item : std::vector(_itemsToPush)) {
    auto& b = item->body();
    if (!b || !b->alive()) continue;
    auto p = b->position();
    // The cap keeps the factor below from going negative, which would pull in an object whose
    // centre is beyond 220.
    double d = std::min(_sensorWidth, std::hypot(p.x - centre.x, p.y - centre.y));
    // Falls evenly from 1 at the fan's centre to 0 at 220: a distance of 55 gives 0.75.
    double k = (_sensorWidth - d) / _sensorWidth;
    double a = b->area() / 1000;
    // With power 1280, dt 1/60, a factor of 0.75 and an area of 2000 the impulse is 32.
    b->applyImpulseAtCentre({v.x * dt * k * a, v.y * dt * k * a});
  }
}

void Fan::destroy() {
  if (_fanSensor) _fanSensor->setKill(true);
  // A fan removed while running would otherwise leave its sound playing.
  Sounds::stop(Sounds::FAN);
  BaseMech::destroy();
}

}  // namespace game::mech
