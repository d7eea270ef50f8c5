/*
 * Turns a tap into a short sideways blow. The actionState setter switches the clip and the zone
 * together and starts the timer, and update runs that timer down while pushing the items listed by
 * the zone's contacts.
 */
#include "game/mech/Cushion.h"

#include "GameQor.h"
#include "game/Settings.h"
#include "game/Sounds.h"
#include "game/mech/CushionSensor.h"

namespace game::mech {

namespace {

rt::Record cushionRecord(rt::Record params) {
  if (!params.is_object()) params = rt::Record::object();
  params["radius"] = Cushion::RADIUS;
  params.erase("inverted");
  return params;
}

}  // namespace

// The record is copied here, not moved, because invertedFlag still reads the key that
// cushionRecord erases.
Cushion::Cushion(const std::string& name, rt::Record params)
    : BaseMech(name, cushionRecord(params)), _inverted(invertedFlag(params)) {}

bool Cushion::setProperty(const std::string& key, const rt::Record& v) {
  if (key == "pushPower")
    _pushPower = engine::toNumber(v, _pushPower);
  else
    return BaseMech::setProperty(key, v);
  return true;
}

void Cushion::init() {
  BaseMech::init();
  // Kept for the touch square and the height of the zone, both made later.
  _layoutHeight = height();
  _view = std::make_shared<engine::AnimatedView>();
  auto& textures = GameQor::assetManager();
  _view->addAnimation(REGULAR_CLIP, textures.getTextures(REGULAR_CLIP), ANIMATION_FPS, false);
  _view->addAnimation(ACTIVE_CLIP, textures.getTextures(ACTIVE_CLIP), ANIMATION_FPS, false);
  _view->playAnimation(REGULAR_CLIP);
  setView(_view);
  setOffsetX(VIEW_OFFSET);
  setInverted(_inverted);
}

std::pair<int, int> Cushion::touchAreaSize() const {
  int side = static_cast<int>(_layoutHeight);
  return {side, side};
}

void Cushion::setUpPhysics() {
  BaseMech::setUpPhysics();
  if (body())
    for (auto& shape : body()->shapes()) shape->setSensor(true);
  if (auto* level = state()) {
    // The zone starts at the cushion's centre and reaches one way: at x 300 its centre is 396 and
    // it covers 300 to 492, or 204 and 108 to 300 when inverted.
    double zoneX = x() + (_inverted ? -1 : 1) * ZONE_WIDTH / 2;
    _cushionSensor = engine::GameObject::create<CushionSensor>(
        std::static_pointer_cast<Cushion>(shared_from_this()), "cushionSensor",
        rt::Record{{"x", zoneX}, {"y", y()}, {"width", ZONE_WIDTH}, {"height", _layoutHeight}});
    level->add(_cushionSensor);
  }
  // Comes last because it needs the sensor, which it takes out of the world until the first tap.
  actionState(REGULAR);
}

// Any state other than REGULAR counts as a blow and restarts the timer.
void Cushion::actionState(const std::string& state) {
  _actionState = state;
  if (state == REGULAR) {
    _view->playAnimation(REGULAR_CLIP);
    if (_cushionSensor) _cushionSensor->inWorld(false);
  } else {
    _view->playAnimation(ACTIVE_CLIP);
    if (_cushionSensor) _cushionSensor->inWorld(true);
    _totalTime = _blowTime;
    Sounds::play(Sounds::CUSHION);
  }
}

void Cushion::touchHandler() {
  // A tap during a blow is ignored, so it cannot lengthen it.
  if (_actionState == REGULAR) actionState(ACTIVE);
}

void Cushion::update(double dt) {
  BaseMech::update(dt);
  if (_actionState == REGULAR) return;
  _totalTime -= Settings::fixedTimeDelta();
  if (_totalTime < 0) actionState(REGULAR);
  // With the default power and a dt of 1/60 this is about 21.3 per update. The loop walks a copy,
  // so changes to the list cannot upset it.
  const engine::physics::Vec2 impulse{(_inverted ? -1 : 1) * _pushPower * dt, 0};
  // The update that ends the blow still pushes.
  for (auto& item : std::vector(_itemsToPush))
    if (auto& b = item->body(); b && b->alive()) b->applyImpulseAtCentre(impulse);
}

void Cushion::destroy() {
  if (_cushionSensor) _cushionSensor->setKill(true);
  BaseMech::destroy();
}

}  // namespace game::mech
