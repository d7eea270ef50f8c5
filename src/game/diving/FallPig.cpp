/*
 * Builds a drifting obstacle whose picture is a looping body animation with an optional engine
 * clip attached. init() makes the pictures, initialize() puts the engine clip on the stage's clock
 * and notes the start position, and update() passes the distance drifted on to the warning marker.
 * dispose() takes the clip off the clock, so it pairs with initialize(), while destroy() also lets
 * the clip go. Both kinds share this code and differ in their row of clip names and engine
 * offsets.
 */
#include "game/diving/FallPig.h"

#include "GameQor.h"
#include "engine/view/AnimatedView.h"
#include "game/diving/AttentionItem.h"
#include "game/states/BaseLevelState.h"
#include "game/diving/DisplayRoot.h"
#include "runtime/display/AnimationClock.h"

namespace game::diving {

const FallPigRow FallPig::ROW{"PigBatiskafBodyClip", "PigBatiskafEngineClip", 15, 130};
const FallPigRow CrazyFallPig::ROW{"CrazyPigBatiskafClip", "CrazyPigBatiskafEngineClip", 30, 145};

namespace {

// Overwrites any radius or group the caller gave. Params that are not an object become an empty
// record first, so that the keys can be set.
rt::Record forced(rt::Record params) {
  if (!params.is_object()) params = rt::Record::object();
  params["radius"] = FallPig::RADIUS;
  params["group"] = states::BaseLevelState::SPACE_BAD_ITEM_ZGROUP;
  return params;
}

}  // namespace

FallPig::FallPig(std::string name, rt::Record params) : FallPig(std::move(name), std::move(params), ROW) {}

FallPig::FallPig(std::string name, rt::Record params, const FallPigRow& row)
    : engine::PhysicsObject(std::move(name), forced(std::move(params))), _row(row) {}

rt::AnimationClock* FallPig::animationClock() const {
  auto stage = _stage.lock();
  return stage ? &stage->animationClock() : nullptr;
}

void FallPig::init() {
  engine::PhysicsObject::init();
  _stage = displayStage();
  _picture = std::make_shared<engine::AnimatedView>();
  auto& textures = GameQor::assetManager();
  _picture->addAnimation(REGULAR, textures.getTextures(_row.bodyClip), BODY_FPS, true);
  auto engineFrames = textures.getTextures(_row.engineClip);
  // With no engine frames _engineClip stays null, which the other methods test before they use it.
  if (!engineFrames.empty()) {
    _engineClip = std::make_shared<rt::MovieClip>(engineFrames, ENGINE_FPS);
    _engineClip->setPosition(_row.engineX, _row.engineY);
    _picture->addChild(_engineClip);
  }
  setView(_picture);
  setUpdateCallEnabled(true);
}

void FallPig::initialize(const rt::Record& params) {
  engine::PhysicsObject::initialize(params);
  if (_engineClip)
    if (auto* clock = animationClock()) clock->add(_engineClip);
  _initPosition = {x(), y()};
  // Sets the drift on a body that already exists; setUpPhysics() does the same for one just set
  // up. Negative y is up the screen.
  if (body()) body()->setVelocity({0, -SPEED});
}

void FallPig::setUpPhysics() {
  engine::PhysicsObject::setUpPhysics();
  if (!body()) return;
  body()->setType(engine::physics::BodyType::Dynamic);
  if (!body()->shapes().empty()) body()->shapes().front()->setSensor(true);
  _actionState = REGULAR;
  _picture->playAnimation(REGULAR);
  body()->setVelocity({0, -SPEED});
}

bool FallPig::engineRunning() const {
  auto* clock = animationClock();
  return _engineClip && clock && clock->contains(_engineClip.get());
}

// The offset is signed: a start at y 1000 and a present y of 920 give -80.
void FallPig::update(double dt) {
  // A marker that has left the level takes no more writes.
  if (_attentionItem && !_attentionItem->removed()) _attentionItem->setKinematicOffset(y() - _initPosition.y);
  engine::PhysicsObject::update(dt);
}

void FallPig::dispose() {
  if (!_engineClip) return;
  if (auto* clock = animationClock()) clock->remove(_engineClip.get());
}

void FallPig::destroy() {
  // Runs before the reset below, because dispose() finds the clip on the clock by its pointer.
  dispose();
  if (_engineClip) _engineClip->removeFromParent();
  _engineClip.reset();
  _attentionItem.reset();
  engine::PhysicsObject::destroy();
}

}  // namespace game::diving
