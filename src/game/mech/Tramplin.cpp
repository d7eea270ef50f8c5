/*
 * Runs the trampoline as a two-state machine. A tap reaches touchHandler(), which enters ACTIVE:
 * the clip changes, everything on the push list gets an upward velocity and a countdown starts;
 * update() returns it to REGULAR when the time is used up. The strip that feeds the list is a
 * separate level object, made in setUpPhysics() and removed in destroy().
 */
#include "game/mech/Tramplin.h"

#include <algorithm>
#include <cmath>

#include "GameQor.h"
#include "game/BaseHero.h"
#include "game/Settings.h"
#include "game/Sounds.h"
#include "game/mech/TramplinSensor.h"

namespace game::mech {

namespace {

// The fixed size overwrites any width and height from the layout; params that are not an object
// are replaced by an empty one first.
rt::Record tramplinRecord(rt::Record params) {
  if (!params.is_object()) params = rt::Record::object();
  params["width"] = Tramplin::WIDTH;
  params["height"] = Tramplin::HEIGHT;
  return params;
}

constexpr engine::physics::Material kMaterial{0, 0.5, 0.5, 1};

}  // namespace

Tramplin::Tramplin(const std::string& name, rt::Record params) : BaseMech(name, tramplinRecord(std::move(params))) {}

bool Tramplin::setProperty(const std::string& key, const rt::Record& v) {
  if (key == "pushPower")
    _pushPower = engine::toNumber(v, _pushPower);
  else
    return BaseMech::setProperty(key, v);
  return true;
}

void Tramplin::init() {
  BaseMech::init();
  _view = std::make_shared<engine::AnimatedView>();
  auto& textures = GameQor::assetManager();
  _view->addAnimation(REGULAR_CLIP, textures.getTextures(REGULAR_CLIP), ANIMATION_FPS, false);
  _view->addAnimation(ACTIVE_CLIP, textures.getTextures(ACTIVE_CLIP), ANIMATION_FPS, false);
  _view->playAnimation(REGULAR_CLIP);
  setView(_view);
}

// The axis-aligned bounds of the (possibly turned) box.
std::pair<int, int> Tramplin::touchAreaSize() const {
  // Unturned, the area is 77 by 50; at 45 degrees both sides are 127 * 0.707 = 89.8, cut to 89.
  double r = rotation() * M_PI / 180;
  double c = std::abs(std::cos(r)), s = std::abs(std::sin(r));
  return {static_cast<int>(WIDTH * c + HEIGHT * s), static_cast<int>(WIDTH * s + HEIGHT * c)};
}

void Tramplin::setUpPhysics() {
  BaseMech::setUpPhysics();
  if (body()) body()->setMaterial(kMaterial);
  if (auto* level = state()) {
    // The strip's centre lies 25 + 6.5 = 31.5 above the block's centre, so its lower edge meets
    // the top face at y - 25.
    _tramplinSensor = engine::GameObject::create<TramplinSensor>(
        std::static_pointer_cast<Tramplin>(shared_from_this()), "tramplinSensor",
        rt::Record{{"x", x()}, {"y", y() - HEIGHT / 2 - STRIP_HEIGHT / 2}, {"width", WIDTH}, {"height", STRIP_HEIGHT}});
    level->add(_tramplinSensor);
  }
  actionState(REGULAR);
}

void Tramplin::actionState(const std::string& state) {
  _actionState = state;
  if (state != ACTIVE) {
    _view->playAnimation(REGULAR_CLIP);
    return;
  }
  // There is no test for being ACTIVE already, so a tap during the countdown pushes again and
  // restarts the full time.
  _view->playAnimation(ACTIVE_CLIP);
  _totalTime = _activeTime;
  // Looping over a copy keeps the iteration valid if the list changes meanwhile. Only the vertical
  // speed is replaced: with the default power, (30, 200) becomes (30, -512).
  for (auto& item : std::vector(_itemsToPush)) {
    auto& b = item->body();
    // A kinematic body is a sensor its owner places every frame (or food on
    // its way into a mouth): a velocity would carry it off between placings.
    if (b && b->alive() && b->type() != engine::physics::BodyType::Kinematic)
      b->setVelocity({b->velocity().x, -_pushPower});
    if (std::dynamic_pointer_cast<BaseHero>(item)) GameQor::instance()->am().checkCommonAchievement("bearOnTramplin");
  }
  Sounds::play(Sounds::TRAMPLIN);
}

void Tramplin::update(double dt) {
  BaseMech::update(dt);
  if (_actionState != ACTIVE) return;
  _totalTime -= Settings::fixedTimeDelta();
  if (_totalTime < 0) actionState(REGULAR);
}

void Tramplin::destroy() {
  if (_tramplinSensor) _tramplinSensor->setKill(true);
  BaseMech::destroy();
}

}  // namespace game::mech
