/*
 * Carries a food through catch, hold and shot as a small state machine: setActionState stores the
 * state and runs the work of entering it. The charge method takes a food while the cannon is
 * empty, makeShot starts a short delay, and update counts totalTime down to the shot and then back
 * to empty. The held food stays in chargeItem until the cannon is empty again or destroyed, and
 * the rack draws its icon from that field.
 */
#include "game/mech/Cannon.h"

#include <cmath>

#include "GameQor.h"
#include "engine/core/Engine.h"
#include "game/FoodTween.h"
#include "game/LevelTweens.h"
#include "game/Settings.h"
#include "game/Sounds.h"
#include "game/food/BaseFood.h"
#include "game/mech/CannonGun.h"
#include "game/mech/CannonRack.h"
#include "game/states/BaseLevelState.h"
#include "games/GameEngine.h"

namespace game::mech {

// A missing or zero shotVelocity keeps the default of 512. The speed is taken out of the record
// because init hands the rest to the gun.
Cannon::Cannon(const std::string& name, rt::Record params) : GameObject(name), _partParams(std::move(params)) {
  if (!_partParams.is_object()) _partParams = rt::Record::object();
  // The layout gives degrees and shoot needs radians: 90 becomes about 1.571.
  _gunRotation = engine::toNumber(_partParams.value("rotation", rt::Record(0)), 0) / 180 * M_PI;
  double velocity = engine::toNumber(_partParams.value("shotVelocity", rt::Record(0)), 0);
  if (velocity != 0) _shotVelocity = velocity;
  _partParams.erase("shotVelocity");
  _partParams["group"] = states::BaseLevelState::MECH_ZGROUP;
}

void Cannon::init() {
  GameObject::init();
  setUpdateCallEnabled(true);
  // The parts need a shared pointer to the cannon, which a constructor cannot give yet.
  auto self = std::static_pointer_cast<Cannon>(shared_from_this());
  _gun = engine::GameObject::create<CannonGun>(self, "gun", _partParams);
  // The rack gets the position but no rotation, so it stays upright however the barrel is turned.
  _rack = engine::GameObject::create<CannonRack>(self, rt::Record{{"x", _partParams.value("x", rt::Record(0))},
                                                                  {"y", _partParams.value("y", rt::Record(0))},
                                                                  {"group", states::BaseLevelState::MECH_ZGROUP},
                                                                  {"width", CannonRack::SIZE},
                                                                  {"height", CannonRack::SIZE}});
  if (auto* engine = engine::Engine::instance(); engine && engine->state()) {
    engine->state()->add(_gun);
    engine->state()->add(_rack);
  }
  _rack->updateIcon();
}

void Cannon::charge(const std::shared_ptr<food::BaseFood>& food) {
  // A repeated contact with the food just caught ends here, since the state is no longer empty.
  if (actionState != EMPTY_STATE || !food || food->actionState() != food::BaseFood::REGULAR) return;
  chargeItem = food;
  killFoodJoints(*food);
  for (auto& body : food->foodBodies())
    if (body) body->takeOutOfWorld();
  levelTweens().to(foodTweenTarget(food), CHARGE_SECONDS * Settings::fps(),
                   {{"x", _rack->x()},
                    {"y", _rack->y()},
                    {"scaleX", CHARGE_SCALE},
                    {"scaleY", CHARGE_SCALE},
                    {"alpha", CHARGE_ALPHA}});
  // Entering this state runs no branch in setActionState, so the icon is updated here, once
  // chargeItem is set.
  setActionState(CHARGED_STATE);
  _rack->updateIcon();
}

void Cannon::makeShot() { setActionState(PRE_SHOOT_STATE); }

void Cannon::setActionState(const std::string& state) {
  actionState = state;
  if (state == EMPTY_STATE) {
    chargeItem.reset();
    // Ends the parts' contacts, so a food still lying on the rack is caught anew.
    for (engine::PhysicsObject* part :
         {static_cast<engine::PhysicsObject*>(_gun.get()), static_cast<engine::PhysicsObject*>(_rack.get())})
      if (part && part->body()) {
        part->body()->takeOutOfWorld();
        part->body()->putBackIntoWorld();
      }
    _rack->updateIcon();
  } else if (state == PRE_SHOOT_STATE) {
    _gun->makeShot();
    _rack->hideIcon();
    totalTime = preShootTime;
  } else if (state == SHOOT_STATE) {
    shoot();
  }
}

void Cannon::shoot() {
  const double r = _gunRotation;
  const double half = _gun->width() / 2;
  // The muzzle is half the gun's width from its centre along the barrel: a width of 100 at 90
  // degrees puts it 50 along +y.
  const engine::physics::Vec2 muzzle{_gun->x() + half * std::cos(r), _gun->y() + half * std::sin(r)};
  if (auto food = chargeItem) {
    // The catch takes 0.5 s and the delay before a shot only 0.2 s, so after a quick tap the tween
    // could still be pulling the food to the rack.
    levelTweens().killTweensOf(foodTweenKey(*food));
    for (auto& body : food->foodBodies())
      if (body) body->putBackIntoWorld();
    food->alpha(1);
    food->scaleX(1);
    food->scaleY(1);
    if (auto& body = food->body()) {
      body->setTransform(muzzle, r);
      body->setAngularVelocity(0);
      // At 512 and 30 degrees this is about (443, 256).
      body->setVelocity({_shotVelocity * std::cos(r), _shotVelocity * std::sin(r)});
    }
  }
  totalTime = shootTime;
  Sounds::play(Sounds::CANNON_SHOT);
  GameQor::instance()->am().checkCommonAchievement("cannon5");
  games::GameEngine::instance().showBoom2Particles(*_gun);
}

void Cannon::update(double dt) {
  GameObject::update(dt);
  const double step = Settings::fixedTimeDelta();
  // Checked before the delay below, so a shot fired in this update starts losing time only in the
  // next one.
  if (actionState == SHOOT_STATE) {
    totalTime -= step;
    if (totalTime < 0) setActionState(EMPTY_STATE);
  }
  if (actionState == PRE_SHOOT_STATE) {
    totalTime -= step;
    if (totalTime < 0) setActionState(SHOOT_STATE);
  }
}

void Cannon::destroy() {
  if (chargeItem) chargeItem->setKill(true);
  if (_rack) _rack->setKill(true);
  if (_gun) _gun->setKill(true);
  chargeItem.reset();
  GameObject::destroy();
}

}  // namespace game::mech
