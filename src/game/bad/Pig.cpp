/*
 * Builds and runs a pig out of three level objects: its own box body, a wheel pinned to it and a
 * small sensor ahead of it. The state decides what update does each frame: walking drives the
 * wheel in the current direction, eating counts down and then returns to the resting state.
 * Contact rules turn the pig or feed it from outside. The box cannot rotate, so movement comes
 * from the wheel, and destroy has to take the joint, wheel and sensor along.
 */
#include "game/bad/Pig.h"

#include "GameQor.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/FoodTween.h"
#include "game/LevelTweens.h"
#include "game/Settings.h"
#include "game/Sounds.h"
#include "game/bad/WalkPigSensor.h"
#include "game/food/BaseFood.h"
#include "game/food/BaseGoodFood.h"
#include "game/states/LevelState.h"
#include "games/GameEngine.h"

namespace game::bad {

namespace {

// Overwrites any size given by the layout, because the wheel radius and the body offset are
// derived from these constants. Parameters that are no object become an empty record first.
rt::Record pigRecord(rt::Record params) {
  if (!params.is_object()) params = rt::Record::object();
  params["width"] = Pig::WIDTH;
  params["height"] = Pig::HEIGHT;
  return params;
}

constexpr engine::physics::Material kBodyMaterial{0, 0, 0, 1};
constexpr engine::physics::Material kWheelMaterial{0, 1, 2, 0.1};

}  // namespace

Pig::Pig(const std::string& name, rt::Record params) : BaseBadItem(name, pigRecord(std::move(params))) {}

bool Pig::setProperty(const std::string& key, const rt::Record& v) {
  // Changes only the flag. A state already entered stays until restingState() is next asked for.
  if (key == "isStanding")
    _isStanding = engine::toFlag(v, _isStanding);
  else
    return BaseBadItem::setProperty(key, v);
  return true;
}

void Pig::init() {
  BaseBadItem::init();
  // Called here and not in the constructor, where the virtual clips() would not reach a subclass's
  // table.
  createView();
}

// The order counts: actionState takes stand, walk and eat by index 0, 1 and 2, and createView
// shows the first.
std::vector<Pig::Clip> Pig::clips() const {
  return {{"PigStandClip", true}, {"PigWalkClip", true}, {"PigEatClip", true}};
}

void Pig::createView() {
  _view = std::make_shared<engine::AnimatedView>();
  auto& textures = GameQor::assetManager();
  auto table = clips();
  for (auto& clip : table) _view->addAnimation(clip.name, textures.getTextures(clip.name), ANIMATION_FPS, clip.loop);
  if (!table.empty()) _view->playAnimation(table.front().name);
  setView(_view);
}

void Pig::showClip(const std::string& name) {
  if (_view) _view->playAnimation(name);
}

void Pig::setUpPhysics() {
  BaseBadItem::setUpPhysics();
  auto& b = body();
  auto* level = state();
  // Without a body or a level the pig gets no wheel, sensor or starting state, so the methods
  // below test those pointers.
  if (!b || !level) return;
  b->setType(engine::physics::BodyType::Dynamic);
  b->setMaterial(kBodyMaterial);
  b->setRotationLocked(true);
  // Shifts the box by half its height, 19.5, off the body's origin, the point to which the wheel's
  // centre is pinned.
  b->translateShapes({0, -HEIGHT / 2});

  const double px = x(), py = y();
  _walkSensor = engine::GameObject::create<WalkPigSensor>(
      std::static_pointer_cast<Pig>(shared_from_this()),
      rt::Record{{"x", px - WHEEL_RADIUS}, {"y", py}, {"width", WalkPigSensor::SIZE}, {"height", WalkPigSensor::SIZE}});
  level->add(_walkSensor);

  _legs = engine::GameObject::create<engine::PhysicsObject>("pigLegs",
                                                            rt::Record{{"x", px}, {"y", py}, {"radius", WHEEL_RADIUS}});
  level->add(_legs);
  if (auto& wheel = _legs->body()) {
    // Contacts of the wheel thus count as contacts of the pig.
    wheel->setOwner(std::static_pointer_cast<engine::physics::Owner>(shared_from_this()));
    wheel->setMaterial(kWheelMaterial);
    // Driven or still, the wheel turns only at the speed it is given: unlocked,
    // the ground's friction would brake it within every step.
    wheel->setRotationLocked(true);
    _legsJoint = world()->createPivot(b, wheel, {0, 0}, {0, 0}, false);
  }

  // Comes after the wheel is made, since entering "stand" acts on it.
  actionState(restingState());
  direction(RIGHT);
}

// With stop false the wheel keeps the speed it has; only its response to contacts is locked.
void Pig::lockWheel(bool stop) {
  if (!_legs || !_legs->body()) return;
  if (stop) _legs->body()->setAngularVelocity(0);
  _legs->body()->setRotationLocked(true);
}

void Pig::driveWheel(double angularVelocity) {
  if (_legs && _legs->body()) _legs->body()->setAngularVelocity(angularVelocity);
}

// Walking sets no speed here because update does so every frame. Eating again while eating
// restarts the full second.
void Pig::actionState(const std::string& state) {
  _actionState = state;
  if (state == STAND) {
    showClip(clips()[0].name);
    lockWheel(false);
  } else if (state == WALK) {
    showClip(clips()[1].name);
  } else if (state == EAT) {
    showClip(clips()[2].name);
    _totalTime = _eatTime;
    lockWheel(true);
  }
}

// A change holds for 0.3 seconds, about 9 updates of 1/30, so repeated contacts cannot flip the
// pig back and forth. Setting the same direction again also restarts the lock.
void Pig::direction(const std::string& direction) {
  if (_directionDelayTime > 0) return;
  _direction = direction;
  setInverted(_direction == RIGHT);
  _directionDelayTime = _directionDelayInit;
}

void Pig::turnAround() { direction(_direction == LEFT ? RIGHT : LEFT); }

// The food is cut loose from its joints and made a sensor before it slides, so that neither joints
// nor collisions hold it back. It is killed only when the slide ends.
void Pig::eat(const std::shared_ptr<food::BaseFood>& food) {
  if (!food) return;
  food->initDestroing();
  actionState(EAT);
  killFoodJoints(*food);
  if (food->body() && !food->body()->shapes().empty()) food->body()->shapes().front()->setSensor(true);
  games::GameEngine::instance().showFoodParticles(*this);
  // Held weakly, so the pending callback does not keep the food alive.
  std::weak_ptr<food::BaseFood> eaten = food;
  // The pig's position is read once, so the slide ends where the pig stood when it began to eat.
  // At 30 frames per second it takes 15 frames.
  levelTweens().to(foodTweenTarget(food), EAT_SLIDE_SECONDS * Settings::fps(), {{"x", x()}, {"y", y()}, {"alpha", 0}},
                   rt::TweenOptions().owner(_life.token()).onComplete([eaten] {
                     auto f = eaten.lock();
                     if (!f) return;
                     f->setKill(true);
                     // Only a good food is reported as lost, and the level is looked up when the
                     // slide ends, not when it starts.
                     if (!std::dynamic_pointer_cast<food::BaseGoodFood>(f)) return;
                     if (auto* level = dynamic_cast<states::LevelState*>(states::BaseLevelState::current()))
                       level->lostFood();
                   }));
  GameQor::instance()->am().checkCommonAchievement("feedPig");
  Sounds::play(Sounds::PIG_EAT);
}

void Pig::update(double dt) {
  BaseBadItem::update(dt);
  const double step = Settings::fixedTimeDelta();
  // Runs on below zero when no turn comes; direction() only asks whether it is above zero.
  _directionDelayTime -= step;
  // Places the sensor 39 pixels ahead: for a pig at x 200, at 239 facing right and at 161 facing
  // left.
  if (_walkSensor && _walkSensor->body()) _walkSensor->body()->setPosition({x() + WHEEL_RADIUS * directionSign(), y()});
  if (_actionState == WALK) {
    driveWheel(pigAngularVelocity * directionSign());
  } else if (_actionState == EAT) {
    _totalTime -= step;
    if (_totalTime < 0) actionState(restingState());
  }
}

// The lifetime ends first, which ends the tweens it owns. The joint leaves the world before the
// wheel it holds is killed.
void Pig::destroy() {
  _life.end();
  if (_legsJoint) _legsJoint->removeFromWorld();
  _legsJoint.reset();
  if (_legs) _legs->setKill(true);
  if (_walkSensor) _walkSensor->setKill(true);
  BaseBadItem::destroy();
}

}  // namespace game::bad
