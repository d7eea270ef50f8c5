/*
 * Runs the bear as a small state machine: the action state says what it does, and _clip says which
 * animation shows it. Contact handlers feed food into the mouth zone's list, which opens and
 * closes the mouth, while update counts down the timers for idling, fun and eating. Nearly every
 * change of picture goes through showAnimation, and the view's completion signal leads back into
 * animationCompleteHandler. The view has to exist before init connects to that signal.
 */
#include "game/Hero.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "game/LevelKinds.h"
#include "game/Settings.h"
#include "game/Sounds.h"
#include "game/food/BaseFood.h"
#include "game/states/BaseLevelState.h"
#include "GameQor.h"
#include "games/GameEngine.h"
#include "runtime/core/Runtime.h"

namespace game {

namespace {

struct Animation {
  const char* name;
  bool loop;
};

// Every animation with textures of its own; the closing mouth plays the
// opening one backwards.
constexpr Animation kAnimations[] = {
    {Hero::STAND_CLIP, true},      {Hero::EAT_CLIP, true},    {Hero::DEATH_CLIP, false},
    {Hero::SAD_CLIP, false},       {Hero::OPEN_MOUTH_CLIP, false}, {Hero::BREATHE_CLIP, true},
    {Hero::DANCE_CLIP, true},      {Hero::YAWN_CLIP, false},  {Hero::HUNGRY_CLIP, false},
};

struct IdleAnimation {
  const char* clip;
  const char* sound;
};

// Drawn with equal chance, in this order.
constexpr IdleAnimation kIdleAnimations[] = {
    {Hero::BREATHE_CLIP, Sounds::HAMSTER_BREATHE},
    {Hero::YAWN_CLIP, Sounds::HAMSTER_YAWN},
    {Hero::DANCE_CLIP, Sounds::HAMSTER_DANCE},
    {Hero::HUNGRY_CLIP, Sounds::HAMSTER_HUNGRY},
};

// A name outside the table, such as the closing mouth, counts as one-shot.
bool loops(const std::string& name) {
  for (auto& a : kAnimations)
    if (name == a.name) return a.loop;
  return false;
}

// Radius and touchable are overwritten, so a layout cannot change them; a record that is not an
// object is replaced by an empty one.
rt::Record bearRecord(rt::Record params) {
  if (!params.is_object()) params = rt::Record::object();
  params["radius"] = Hero::RADIUS;
  params["touchable"] = false;
  return params;
}

}  // namespace

Hero::Hero(const std::string& name, rt::Record params)
    : BaseHero(name, bearRecord(std::move(params)), states::BaseLevelState::HERO_ZGROUP) {}

bool Hero::setProperty(const std::string& key, const rt::Record& v) {
  if (key == "isDynamic") _isDynamic = engine::toFlag(v, _isDynamic);
  else return BaseHero::setProperty(key, v);
  return true;
}

void Hero::createView() {
  _view = std::make_shared<engine::AnimatedView>();
  auto& textures = GameQor::assetManager();
  for (auto& a : kAnimations) {
    auto frames = textures.getTextures(a.name);
    if (frames.empty()) continue;
    // The conversion to std::string compares the text; two plain char pointers would be compared
    // by address.
    if (a.name == std::string(OPEN_MOUTH_CLIP)) {
      auto reversed = frames;
      std::reverse(reversed.begin(), reversed.end());
      _view->addAnimation(CLOSE_MOUTH_CLIP, std::move(reversed), ANIMATION_FPS, false);
    }
    // The frames are moved away here, so the reversed copy has to be made before.
    _view->addAnimation(a.name, std::move(frames), ANIMATION_FPS, a.loop);
  }
  showAnimation(STAND_CLIP);
  setView(_view);
}

void Hero::init() {
  BaseHero::init();
  _foodSensor = engine::GameObject::create<HeroFoodSensor>("foodSensor", rt::Record{{"radius", _foodSensorRadius}});
  if (auto* engine = engine::Engine::instance(); engine && engine->state()) engine->state()->add(_foodSensor);
  std::weak_ptr<GameObject> self = weak_from_this();
  // The slot holds a plain this, so the weak pointer is tested first in case the signal outlives
  // the bear.
  _completeSlot = _view->animationComplete().add([this, self](const std::string& name) {
    if (self.lock()) animationCompleteHandler(name);
  });
  setTouchable(false);
  actionState(STAND);
}

void Hero::setUpPhysics() {
  BaseHero::setUpPhysics();
  auto& b = body();
  if (!b) return;
  b->setMaterial({0, 0.5, 0.5, 1});
  // As a static sensor the bear stays in place and reports contacts without blocking food; the
  // dynamic one is solid and falls, but stays upright.
  if (!_isDynamic) {
    b->setType(engine::physics::BodyType::Static);
    for (auto& shape : b->shapes()) shape->setSensor(true);
  } else {
    b->setRotationLocked(true);
  }
}

void Hero::showAnimation(const std::string& name) {
  // Stored even when there are no frames, since the mouth and idle logic depends on the clip's
  // name.
  _clip = name;
  if (_view && _view->hasAnimation(name)) {
    _view->playAnimation(name);
  } else if (!loops(name)) {
    // Without frames a one-shot animation has nothing to play: it is over at once.
    animationCompleteHandler(name);
  }
}

void Hero::actionState(const std::string& state) {
  BaseHero::actionState(state);
  // Any state change restarts the full 5 seconds of waiting.
  _idlenessTime = _idlenessInitTime;
  if (state == STAND) {
    showAnimation(STAND_CLIP);
  } else if (state == EAT) {
    showAnimation(EAT_CLIP);
    _actionTime = _eatTime;
  } else if (state == DEATH) {
    showAnimation(DEATH_CLIP);
  } else if (state == SAD_DEATH) {
    Sounds::play(Sounds::HAMSTER_SAD);
    showAnimation(SAD_CLIP);
  }
}

void Hero::eat(const std::shared_ptr<food::BaseFood>& food) {
  games::GameEngine::instance().showFoodParticles(*this);
  BaseHero::eat(food);
}

void Hero::addFoodSensorItem(const std::shared_ptr<food::BaseFood>& food) {
  if (refusesFood()) return;
  _idlenessTime = _idlenessInitTime;
  // Nothing checks for duplicates: a food reported twice is listed twice, and each removal takes
  // out one entry.
  _itemsInFoodSensor.push_back(food);
  if (_clip != OPEN_MOUTH_CLIP) {
    showAnimation(OPEN_MOUTH_CLIP);
    Sounds::play(Sounds::HAMSTER_OPEN_MOUTH);
  }
}

void Hero::removeFoodSensorItem(const std::shared_ptr<food::BaseFood>& food) {
  _idlenessTime = _idlenessInitTime;
  auto it = std::find(_itemsInFoodSensor.begin(), _itemsInFoodSensor.end(), food);
  if (it != _itemsInFoodSensor.end()) _itemsInFoodSensor.erase(it);
  // The mouth closes when the last food has left and it is still the clip shown, so an eating or
  // sad animation is not cut short.
  if (_itemsInFoodSensor.empty() && _clip == OPEN_MOUTH_CLIP) showAnimation(CLOSE_MOUTH_CLIP);
}

void Hero::animationCompleteHandler(const std::string& name) {
  // Idle time is counted only during the standing clip, so the bear has to return to it after
  // closing its mouth.
  if (name == CLOSE_MOUTH_CLIP) showAnimation(STAND_CLIP);
}

void Hero::makeSomeFun() {
  if (refusesFood()) return;
  // A draw of 0.6 gives 2.4, floored to 2, the dance. The clamp keeps a draw of exactly 1 inside
  // the table.
  int index = static_cast<int>(std::floor(rt::Runtime::instance().random().next() * 4));
  auto& idle = kIdleAnimations[std::clamp(index, 0, 3)];
  showAnimation(idle.clip);
  Sounds::play(idle.sound);
  _funTime = _funInitTime;
}

// Outside a puzzle level, or while it waits for its victory, the bear goes on eating.
bool Hero::keepsEating() const {
  auto* engine = engine::Engine::instance();
  auto* puzzle = engine ? dynamic_cast<const PuzzleLevel*>(engine->state()) : nullptr;
  return !puzzle || puzzle->waitingForVictory();
}

void Hero::update(double dt) {
  BaseHero::update(dt);
  // The timers go down by the fixed step and not by dt, so they follow the number of updates.
  const double step = Settings::fixedTimeDelta();
  const std::string& state = actionState();
  if (state == STAND) {
    if (_clip == STAND_CLIP) {
      _idlenessTime -= step;
      if (_idlenessTime <= 0) {
        makeSomeFun();
        // Set again even if makeSomeFun refused, so the next try is a full wait away.
        _idlenessTime = _idlenessInitTime;
      }
    }
    if (_funTime > 0) {
      _funTime -= step;
      // The breathing and dancing clips loop and do not end by themselves, so this timer of 2
      // seconds brings back the standing clip.
      if (_funTime <= 0) showAnimation(STAND_CLIP);
    }
  } else if (state == EAT) {
    _actionTime -= step;
    // While the bear keeps eating, the time runs on below zero, and the first update after that
    // condition ends returns it to STAND.
    if (_actionTime < 0 && !keepsEating()) actionState(STAND);
  }
  // The mouth zone is a body of its own and would stay behind if the bear moved.
  if (_foodSensor && _foodSensor->body() && body()) _foodSensor->body()->setPosition(body()->position());
}

void Hero::destroy() {
  if (_view) _view->animationComplete().removeAll();
  // The zone was added to the level state as a separate object, so it has to be marked for removal
  // separately.
  if (_foodSensor) _foodSensor->setKill(true);
  _itemsInFoodSensor.clear();
  eatGoodFoodSignal.removeAll();
  eatBadFoodSignal.removeAll();
  BaseHero::destroy();
}

}  // namespace game
