/*
 * Builds a puzzle level from its layout and then plays it as a small state machine on
 * `_actionState`. The bear's eat signals start a slide, the end of the slide sets a waiting state,
 * and update() counts that state down to victory() or failure(). The same update() removes food
 * that has fallen out. The countdowns and the fall check stay idle until initialize() has run to
 * its end.
 */
#include "game/states/LevelState.h"

#include "engine/core/Engine.h"
#include "game/Hero.h"
#include "game/LevelTweens.h"
#include "game/Settings.h"
#include "game/food/BaseBadFood.h"
#include "game/food/BaseFood.h"
#include "game/food/BaseGoodFood.h"
#include "game/joints/BaseJoint.h"
#include "games/GameEngine.h"
#include "runtime/core/Log.h"

namespace game::states {

LevelState::LevelState(rt::ContainerPtr container, LevelTreePtr levelTree)
    : BaseLevelState(std::move(container)), _levelTree(std::move(levelTree)) {}

std::string LevelState::levelName() const {
  if (!_levelTree) return "(no layout)";
  std::string name = _levelTree->className();
  return name.empty() ? _levelTree->name() : name;
}

// Leaves `_started` false, because initialize() returns right after it; update() then goes no
// further than the base class.
void LevelState::refuse(const std::string& why) {
  rt::log("Error LevelState: level '" + levelName() + "' cannot be played: " + why);
  if (auto* engine = engine::Engine::instance()) engine->setRunning(false);
}

void LevelState::initialize() {
  BaseLevelState::initialize();
  if (!_levelTree) {
    refuse("it has no layout");
    return;
  }
  _gameObjects = games::GameEngine::instance().OrchalFromVirtualTavrel(*_levelTree, true);
  for (const auto& object : _gameObjects) {
    auto joint = std::dynamic_pointer_cast<joints::BaseJoint>(object);
    if (joint && !joint->build()) {
      refuse("the joint '" + joint->name() + "' lies over no body");
      return;
    }
  }
  auto bears = getObjectsByType<Hero>();
  if (bears.empty()) {
    refuse("it has no bear");
    return;
  }
  // If the layout holds several bears, the last one in the list becomes the hero and the target of
  // the slides.
  _bear = bears.back();
  setHero(_bear);
  // The listeners capture a raw `this`, so each one first checks this weak reference and ignores
  // signals that arrive after the state is gone.
  std::weak_ptr<engine::State> self = weak_from_this();
  _bear->eatGoodFoodSignal.add([this, self](const std::shared_ptr<food::BaseGoodFood>& food) {
    if (!self.expired()) eatGoodHandler(food);
  });
  _bear->eatBadFoodSignal.add([this, self](const std::shared_ptr<food::BaseBadFood>& food) {
    if (!self.expired()) eatBadHandler(food);
  });
  _started = true;
}

void LevelState::setActionState(const std::string& state) {
  _actionState = state;
  if (state == WAIT_FOR_VICTORY) {
    _actionCountdown = VICTORY_DELAY;
  } else if (state == WAIT_FOR_FAIL) {
    _actionCountdown = FAIL_DELAY;
  } else if (state == SAD_DEATH) {
    _actionCountdown = SAD_DELAY;
    if (_bear) _bear->actionState(Hero::SAD_DEATH);
  }
}

namespace {

// The food's place and opacity for the slide; a removed food takes no more writes.
rt::TweenTarget slideTarget(const std::shared_ptr<food::BaseFood>& food) {
  std::weak_ptr<food::BaseFood> weak = food;
  rt::TweenTarget target;
  target.key = static_cast<const engine::GameObject*>(food.get());
  target.life = weak;
  // Names other than x, y and alpha get an empty accessor, which is why the getter and setter can
  // treat "neither x nor y" as alpha.
  target.accessor = [weak](std::string_view name) -> rt::TweenAccessor {
    auto get = [weak, name = std::string(name)]() -> double {
      auto f = weak.lock();
      if (!f) return 0;
      return name == "x" ? f->x() : name == "y" ? f->y() : f->alpha();
    };
    auto set = [weak, name = std::string(name)](double v) {
      auto f = weak.lock();
      if (!f || f->removed()) return;
      if (name == "x") f->setX(v);
      else if (name == "y") f->setY(v);
      else f->alpha(v);
    };
    if (name == "x" || name == "y" || name == "alpha") return {get, set};
    return {};
  };
  return target;
}

}  // namespace

void LevelState::slide(const std::shared_ptr<food::BaseFood>& food, std::function<void()> then) {
  if (!food || !_bear) return;
  // As a sensor the food no longer pushes against other bodies, so it can glide into the bear.
  if (food->body() && !food->body()->shapes().empty()) food->body()->shapes().front()->setSensor(true);
  std::weak_ptr<food::BaseFood> eaten = food;
  // The duration is in frames: 0.5 s at 60 frames per second gives 30. The end point is the bear's
  // position at this moment; a bear that moves later is not followed.
  levelTweens().to(slideTarget(food), SLIDE_SECONDS * Settings::fps(),
                   {{"x", _bear->x()}, {"y", _bear->y()}, {"alpha", 0}},
                   rt::TweenOptions().owner(_life.token()).onComplete([eaten, then = std::move(then)] {
                     // The kill mark must come before `then`: eatGoodHandler's callback looks for
                     // good food without the mark and would otherwise still find the one just
                     // eaten.
                     if (auto f = eaten.lock()) f->setKill(true);
                     then();
                   }));
}

void LevelState::eatGoodHandler(const std::shared_ptr<food::BaseGoodFood>& food) {
  if (_actionState != REGULAR) return;
  slide(food, [this] {
    // With three good foods and two swallowed, the third is still unmarked and ends the check;
    // victory waits for the last one.
    for (const auto& good : getObjectsByType<food::BaseGoodFood>())
      if (!good->kill()) return;
    setActionState(WAIT_FOR_VICTORY);
  });
}

void LevelState::eatBadHandler(const std::shared_ptr<food::BaseBadFood>& food) {
  // A pepper still counts during the victory wait, so one eaten within those 2 s turns the win
  // into a failure.
  if (_actionState != REGULAR && _actionState != WAIT_FOR_VICTORY) return;
  slide(food, [this] { setActionState(WAIT_FOR_FAIL); });
}

void LevelState::lostFood() {
  // A loss during a fail or sad wait changes nothing; otherwise repeated calls would keep
  // restarting the countdown.
  if (_actionState == REGULAR || _actionState == WAIT_FOR_VICTORY) setActionState(SAD_DEATH);
}

bool LevelState::countDown() {
  // Counts in fixed steps, not in update()'s dt: with a step of 1/60 s, a delay of 1 s takes about
  // 60 updates.
  _actionCountdown -= Settings::fixedTimeDelta();
  return _actionCountdown <= 0;
}

void LevelState::victory() {
  // END is set before the dispatch, so a later update() finds no waiting state and cannot report
  // the outcome twice.
  setActionState(END);
  if (auto* engine = engine::Engine::instance()) engine->setRunning(false);
  dispatchVictory(static_cast<unsigned>(starsCount()), false, 0);
}

void LevelState::failure() {
  setActionState(END);
  dispatchFail(FAIL_VALUE);
}

void LevelState::update(double dt) {
  BaseLevelState::update(dt);
  if (!_started || destroyed()) return;
  if (_actionState == WAIT_FOR_VICTORY) {
    if (countDown()) victory();
  } else if (_actionState == WAIT_FOR_FAIL || _actionState == SAD_DEATH) {
    if (countDown()) failure();
  }
  for (const auto& food : getObjectsByType<food::BaseFood>()) {
    // y grows downwards, and food at exactly 818 still stays. A fallen pepper is just removed,
    // while a good food also goes to lostFood().
    if (food->y() <= FALL_OUT_Y) continue;
    food->setKill(true);
    if (std::dynamic_pointer_cast<food::BaseGoodFood>(food)) lostFood();
  }
}

void LevelState::destroy() {
  if (destroyed()) return;
  // Slides still running end silently.
  _life.end();
  _gameObjects.clear();
  _levelTree.reset();
  _bear.reset();
  BaseLevelState::destroy();
}

}  // namespace game::states
