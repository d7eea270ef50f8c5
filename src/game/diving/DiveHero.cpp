/*
 * Steers and moves the submarine by setting its body's velocity each frame: sideways from the
 * input, upwards from a speed that tweens change. Hits by pigs cut that speed and start a new
 * tween back to the stored target, so a ramp and a recovery work on the same value. Bubbles and
 * engine clips run on the stage's animation clock and have to be taken off it again in destroy().
 * Once the level is ending, hits still show their particles but change nothing else.
 */
#include "game/diving/DiveHero.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "GameQor.h"
#include "engine/view/AnimatedView.h"
#include "game/LevelTweens.h"
#include "game/Settings.h"
#include "game/Sounds.h"
#include "game/diving/DisplayRoot.h"
#include "game/diving/DynorPoolsCollection.h"
#include "game/diving/FallPig.h"
#include "game/states/DiveState.h"
#include "games/GameEngine.h"
#include "runtime/core/Runtime.h"
#include "runtime/platform/Platform.h"
#include "runtime/display/AnimationClock.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"
#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/depositary/ZuvoTandrilGameFrameworkDepositaryManager.h"

namespace game::diving {

namespace {

constexpr double kPi = std::numbers::pi;

// Overwrites a radius given by the caller and replaces params that are not an object with an empty
// one.
rt::Record withRadius(rt::Record params) {
  if (!params.is_object()) params = rt::Record::object();
  params["radius"] = DiveHero::RADIUS;
  return params;
}

// Null when there is no current level or when it is not a diving one.
states::DiveState* diveState() { return dynamic_cast<states::DiveState*>(states::BaseLevelState::current()); }

// A thrown food's place; a food back in its pool or removed takes no more writes.
rt::TweenTarget placeOf(const std::shared_ptr<engine::GameObject>& food) {
  // Held weakly, so a running throw does not keep the food alive. The key is the object's address,
  // which is also what the pools pass when they kill a returning object's tweens.
  std::weak_ptr<engine::GameObject> weak = food;
  rt::TweenTarget target;
  target.key = food.get();
  target.life = weak;
  target.accessor = [weak](std::string_view name) -> rt::TweenAccessor {
    if (name != "x" && name != "y") return {};
    bool isX = name == "x";
    auto get = [weak, isX]() -> double {
      auto f = weak.lock();
      return !f ? 0 : isX ? f->x() : f->y();
    };
    auto set = [weak, isX](double v) {
      auto f = weak.lock();
      if (!f || f->removed() || !f->state()) return;
      isX ? f->setX(v) : f->setY(v);
    };
    return {get, set};
  };
  return target;
}

}  // namespace

DiveHero::DiveHero(std::string name, rt::Record params)
    : BaseHero(std::move(name), withRadius(std::move(params)), states::BaseLevelState::HERO_SHIP_ZGROUP) {}

// The stage comes from createView(); without one the bubbles are started but join neither the
// display nor the clock.
void DiveHero::init() {
  BaseHero::init();
  _heroSpeed = 0;
  auto stage = _stage.lock();
  _bubbles = tandril::ZuvoTandrilGameFramework::instance().depositary().getParticle("bubble");
  if (_bubbles) {
    _bubbles->start();
    if (stage) {
      stage->addChild(_bubbles);
      stage->animationClock().add(_bubbles);
    }
  }
}

void DiveHero::createView() {
  _stage = displayStage();
  _picture = std::make_shared<engine::AnimatedView>();
  auto& textures = GameQor::assetManager();
  _picture->addAnimation(BASE_CLIP, textures.getTextures(BASE_CLIP), ANIMATION_FPS, true);
  _picture->playAnimation(BASE_CLIP);
  auto frames = textures.getTextures(ENGINE_CLIP);
  if (!frames.empty()) {
    // The second engine plays the same frames backwards. Without frames both clips stay null,
    // which destroy() allows for.
    auto reversed = frames;
    std::reverse(reversed.begin(), reversed.end());
    _engines[0] = std::make_shared<rt::MovieClip>(frames, ANIMATION_FPS);
    _engines[0]->setPosition(10, 10);
    _engines[1] = std::make_shared<rt::MovieClip>(reversed, ANIMATION_FPS);
    _engines[1]->setPosition(120, 10);
    auto stage = _stage.lock();
    for (auto& clip : _engines) {
      _picture->addChild(clip);
      if (stage) stage->animationClock().add(clip);
    }
  }
  setView(_picture);
}

rt::TweenAccessor DiveHero::tweenAccessor(std::string_view name) {
  if (name == "heroSpeed") return {[this] { return _heroSpeed; }, [this](double v) { _heroSpeed = v; }};
  return {};
}

// The target is stored at once, before the speed gets there, so that a hit during the ramp still
// recovers to the new speed. Tween lengths are in frames, hence seconds times fps.
void DiveHero::changeMaxSpeed(double maxSpeed, double changeTime, bool isFinal) {
  _targetSpeed = maxSpeed;
  rt::TweenOptions options = rt::TweenOptions().ease("easeOutQuad").owner(_life.token());
  if (isFinal) {
    levelTweens().killTweensOf(*this);
    // A weak pointer, so the tween does not keep the hero alive just to report the end.
    std::weak_ptr<engine::GameObject> self = weak_from_this();
    options.onComplete([this, self] {
      if (self.lock()) levelCompleteSignal.dispatch();
    });
  }
  levelTweens().to(*this, changeTime * Settings::fps(), {{"heroSpeed", maxSpeed}}, std::move(options));
}

bool DiveHero::levelEnds() const {
  auto* state = diveState();
  return state && state->actionState() == states::DiveState::END;
}

// Stops a running ramp first, or it would overwrite the reduced speed. Hits add up: with a divisor
// of 3, a speed of 300 drops to 100, and a second hit straight after leaves about 33.
void DiveHero::hitSlowdown(double divisor) {
  levelTweens().killTweensOf(*this);
  _heroSpeed /= divisor;
  levelTweens().to(*this, RECOVERY_SECONDS * Settings::fps(), {{"heroSpeed", _targetSpeed}},
                   rt::TweenOptions().ease("easeOutQuad").owner(_life.token()));
}

void DiveHero::touchFallPig(const std::shared_ptr<FallPig>& pig) {
  games::GameEngine::instance().showBoomParticles(*this, 0, BOOM_Y);
  // Has to come before hitSlowdown(), which would kill the final speed tween and with it the
  // callback that raises levelCompleteSignal.
  if (levelEnds()) return;
  Sounds::play(Sounds::PUNCH_BOATS);
  Sounds::play(Sounds::FAINT);
  hitSlowdown(3);
  if (pig) pig->setKill(true);
}

void DiveHero::throwFood(int& droppedPoints) {
  static const char* kNames[] = {"Apple", "Apr", "Coconut", "Fish", "Ham"};
  auto& random = rt::Runtime::instance().random();
  // The cap keeps the index in range should the random number reach 1. A value of 0.5 gives index
  // 2, Coconut.
  std::string name = kNames[std::min(4, static_cast<int>(std::floor(random.next() * 5)))];
  auto* state = diveState();
  if (!state) return;
  auto food = state->poolsCollection().getObject("game.food." + name, rt::Record{{"x", x()}, {"y", y() - 100}});
  droppedPoints += Settings::foodScore(name);
  // Distance is 300 to 700 and the angle 45 to 135 degrees, so food flies upwards, y being
  // subtracted. With both random numbers at 0.5 it lands 500 straight above its start.
  double r = 300 + random.next() * 400;
  double a = kPi / 4 + kPi / 2 * random.next();
  if (!food) return;
  // Placed, not pushed: its velocity stays as it is.
  levelTweens().to(placeOf(food), 0.5 * Settings::fps(),
                   {{"x", food->x() + r * std::cos(a)}, {"y", food->y() - r * std::sin(a)}},
                   rt::TweenOptions().ease("easeOutQuad"));
}

void DiveHero::touchCrazyFallPig(const std::shared_ptr<FallPig>& pig) {
  games::GameEngine::instance().showBoomParticles(*this, 0, BOOM_Y);
  if (levelEnds()) return;
  Sounds::play(Sounds::PUNCH_BOATS);
  Sounds::play(Sounds::FAINT);
  hitSlowdown(1.5);
  int dropped = 0;
  for (int i = 0; i < 3; ++i) throwFood(dropped);
  // Sent before the pig's kill flag is set. The cast gives listeners null if the pig is not a
  // crazy one.
  touchCrazyFallPigSignal.dispatch(std::dynamic_pointer_cast<CrazyFallPig>(pig), dropped);
  if (pig) pig->setKill(true);
}

double DiveHero::steering() const {
  auto& input = GameQor::instance()->nonKeyboardInput();
  double t = 0;
  if (rt::Runtime::instance().platform().hasAccelerometer()) {
    t = -input.accelerationX() * TILT_SCALE;
  } else {
    double zoom = 1;
    if (auto* state = states::BaseLevelState::current()) zoom = state->camera().zoom();
    // Dividing by the zoom brings the pointer to the scale of x(). At zoom 1, a pointer 120 to the
    // right gives 0.5, and from 240 on the value is clamped to 1.
    t = (input.mx() / zoom - x()) / STEER_DISTANCE;
  }
  t = std::clamp(t, -1.0, 1.0);
  // Only the outward direction is blocked near a wall, so the hero can still steer back.
  if (x() < WALL && t < 0) t = 0;
  if (x() > Settings::width - WALL && t > 0) t = 0;
  return t;
}

void DiveHero::update(double dt) {
  BaseHero::update(dt);
  if (_bubbles) {
    _bubbles->config().emitterX = x();
    _bubbles->config().emitterY = BUBBLES_Y;
  }
  double t = steering();
  // No steering gives 90 degrees and no sideways speed; full steering gives 45 or 135 degrees, so
  // the sideways speed peaks at about 318, not at 450.
  double a = std::atan2(1.0, t);
  double vx = std::cos(a) * SPEED_SCALE;
  // Zero can mark "not set yet" because the angle stays between 45 and 135 degrees.
  if (_prevAngle == 0) _prevAngle = a;
  // Smooths the picture's turn only; the velocity follows the input at once. From 90 degrees
  // towards 45, the first frame shows 81, a tilt of 9.
  double shown = _prevAngle + (a - _prevAngle) * ROTATION_SMOOTHING;
  _prevAngle = shown;
  if (body() && body()->alive()) {
    body()->setVelocity({vx, -_heroSpeed});
    body()->setAngle(kPi / 2 - shown);
  }
}

void DiveHero::destroy() {
  auto stage = _stage.lock();
  if (_bubbles) {
    _bubbles->stop(true);
    // The clock is given a raw pointer, so removal comes before the reset. The stage may already
    // be gone.
    if (stage) stage->animationClock().remove(_bubbles.get());
    _bubbles->removeFromParent();
    _bubbles.reset();
  }
  for (auto& clip : _engines) {
    if (!clip) continue;
    if (stage) stage->animationClock().remove(clip.get());
    clip->removeFromParent();
    clip.reset();
  }
  touchCrazyFallPigSignal.removeAll();
  levelCompleteSignal.removeAll();
  // Its speed tweens are owned by its lifetime and end with it.
  _life.end();
  BaseHero::destroy();
}

}  // namespace game::diving
