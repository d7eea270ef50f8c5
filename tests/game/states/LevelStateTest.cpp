// The puzzle level state: a level built from its layout tree with its joints
// and bear, the slide of eaten food, and the order in which victory and
// failure follow the eaten and lost food.
#include "game/states/LevelState.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/Hero.h"
#include "game/food/BaseBadFood.h"
#include "game/food/BaseGoodFood.h"
#include "game/joints/RevoluteJoint.h"
#include "game/LevelObjectsHarness.h"
#include "game/LevelTweens.h"
#include "support/TestLevelObjects.h"

namespace {

using game::Hero;
using game::food::BaseBadFood;
using game::food::BaseFood;
using game::food::BaseGoodFood;
using game::states::LevelState;
using testsupport::layoutChild;

struct Outcome {
  int victories = 0, failures = 0;
  double frames = -1;
  unsigned stars = 99;
  bool bonus = true;
  unsigned score = 99;
  double failValue = -1;
};

// A bear on the ground at the right, food lying on shelves far from it.
rt::Record shelves() {
  rt::Record children = rt::Record::array();
  children.push_back(layoutChild("instance1", "game.rockItems.RockRect4x80", 300, 400, 409.6, 25.6));
  children.push_back(layoutChild("instance2", "game.food.Apple", 200, 361, 60, 60));
  children.push_back(layoutChild("instance3", "game.food.Apple", 300, 361, 60, 60));
  children.push_back(layoutChild("instance4", "game.food.Pepper", 400, 361, 60, 60));
  children.push_back(layoutChild("instance5", "game.Hero", 1000, 600, 124, 132));
  return children;
}

class LevelStateTest : public ::testing::Test {
 protected:
  // One level per test: the engine object lives on the first runtime it met.
  void start(rt::Record children) {
    level = std::make_unique<leveltest::LevelObjects>();
    state = std::make_shared<LevelState>(level->container, testsupport::layoutTree(std::move(children)));
    level->state = state;
    level->qor->setState(state);
    state->victorySignal.add([this](double frames, unsigned stars, bool bonus, unsigned score) {
      ++outcome.victories;
      outcome.frames = frames, outcome.stars = stars, outcome.bonus = bonus, outcome.score = score;
    });
    state->failSignal.add([this](double value) {
      ++outcome.failures;
      outcome.failValue = value;
    });
  }
  // The builder's objects in child order: the two apples and the pepper.
  std::shared_ptr<BaseFood> food(int index) const {
    std::vector<std::shared_ptr<BaseFood>> foods;
    for (auto& o : state->gameObjects())
      if (auto f = std::dynamic_pointer_cast<BaseFood>(o)) foods.push_back(f);
    return foods.at(static_cast<std::size_t>(index));
  }
  // Frames until the state shows `actionState`; the count, or -1 after `limit`.
  int framesUntil(const std::string& actionState, int limit = 200) {
    for (int n = 1; n <= limit; ++n) {
      level->frames(1);
      if (state->actionState() == actionState) return n;
    }
    return -1;
  }
  int framesUntilOutcome(int limit = 200) {
    for (int n = 1; n <= limit; ++n) {
      level->frames(1);
      if (outcome.victories + outcome.failures > 0) return n;
    }
    return -1;
  }

  std::unique_ptr<leveltest::LevelObjects> level;
  std::shared_ptr<LevelState> state;
  Outcome outcome;
};

TEST_F(LevelStateTest, SetUpBuildsTheTreeInChildOrderJoinsTheJointsAfterwardsAndFindsTheBear) {
  rt::Record children = rt::Record::array();
  // The pin comes before the plank it holds: joints are joined once every object has its body.
  children.push_back(layoutChild("instance1", "game.joints.RevoluteJoint", 250, 300, 20, 20));
  children.push_back(layoutChild("instance2", "game.rockItems.RockRect80", 300, 300, 102.4, 25.6, {{"isDynamic", true}}));
  children.push_back(layoutChild("instance3", "game.Hero", 1000, 600, 124, 132));
  children.push_back(layoutChild("instance4", "game.food.Apple", 600, 700, 60, 60));
  start(std::move(children));
  EXPECT_TRUE(state->started());
  ASSERT_EQ(state->gameObjects().size(), 4u);
  auto pin = std::dynamic_pointer_cast<game::joints::RevoluteJoint>(state->gameObjects()[0]);
  ASSERT_NE(pin, nullptr);
  ASSERT_NE(pin->body1(), nullptr);
  EXPECT_EQ(pin->body1()->owner(), state->gameObjects()[1]);
  EXPECT_EQ(state->bear(), state->gameObjects()[2]);
  EXPECT_EQ(state->hero(), state->bear());
  EXPECT_EQ(state->actionState(), LevelState::REGULAR);
  // The bear's mouth zone, made by its constructor, stands before the built objects.
  auto& objects = state->objects();
  auto sensor = std::find(objects.begin(), objects.end(), state->bear()->foodSensor());
  auto first = std::find(objects.begin(), objects.end(), state->gameObjects()[0]);
  EXPECT_LT(sensor, first);
}

struct Refusal {
  const char* name;
  const char* line;
};

class LevelRefusal : public LevelStateTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(LevelRefusal, ALevelThatCannotBeBuiltSaysWhyAndNeverRuns) {
  rt::Record children = rt::Record::array();
  if (std::string(GetParam().name) == "pin") {
    children.push_back(layoutChild("instance7", "game.joints.RevoluteJoint", 250, 300, 20, 20));
    children.push_back(layoutChild("instance8", "game.Hero", 1000, 600, 124, 132));
  } else {
    children.push_back(layoutChild("instance9", "game.food.Apple", 600, 300, 60, 60));
  }
  start(std::move(children));
  EXPECT_FALSE(state->started());
  EXPECT_TRUE(level->h.logged(GetParam().line));
  EXPECT_FALSE(level->qor->running());
  level->frames(5);
  EXPECT_EQ(state->framesCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelRefusal,
    ::testing::Values(
        Refusal{"pin", "Error LevelState: level 'LevelTestClip' cannot be played: the joint 'instance7' lies over no body"},
        Refusal{"bear", "Error LevelState: level 'LevelTestClip' cannot be played: it has no bear"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST_F(LevelStateTest, OneGoodFoodSlidesIntoTheBearAndWinsOnTheSixtiethUpdateAfterTheSlide) {
  start(shelves());
  level->frames(2);
  auto apple = food(0);
  // The other apple is gone already: one good food is left.
  food(1)->setKill(true);
  level->frames(1);
  state->bear()->eat(apple);
  EXPECT_TRUE(apple->body()->shapes().front()->isSensor());
  EXPECT_EQ(framesUntil(LevelState::WAIT_FOR_VICTORY), 15);
  EXPECT_TRUE(apple->kill());
  EXPECT_NEAR(apple->x(), state->bear()->x(), 1e-6);
  EXPECT_NEAR(apple->y(), state->bear()->y(), 1e-6);
  EXPECT_DOUBLE_EQ(apple->alpha(), 0);
  const double waitStartedAt = state->framesCount() - 1;  // this frame's update was the first of the wait
  EXPECT_EQ(framesUntilOutcome(), 59);
  EXPECT_EQ(outcome.victories, 1);
  EXPECT_EQ(outcome.failures, 0);
  EXPECT_DOUBLE_EQ(outcome.frames, waitStartedAt + 60);
  EXPECT_EQ(outcome.stars, 0u);
  EXPECT_FALSE(outcome.bonus);
  EXPECT_EQ(outcome.score, 0u);
  EXPECT_EQ(state->actionState(), LevelState::END);
  EXPECT_FALSE(level->qor->running());
  const double frames = state->framesCount();
  level->frames(10);
  EXPECT_EQ(state->framesCount(), frames) << "nothing runs after the victory";
  EXPECT_EQ(outcome.victories, 1);
}

TEST_F(LevelStateTest, APepperLosesOnTheThirtyFirstUpdateAfterItsSlide) {
  start(shelves());
  level->frames(2);
  state->bear()->eat(food(2));
  EXPECT_EQ(framesUntil(LevelState::WAIT_FOR_FAIL), 15);
  EXPECT_EQ(framesUntilOutcome(), 30);  // with this frame's update, the 31st
  EXPECT_EQ(outcome.failures, 1);
  EXPECT_DOUBLE_EQ(outcome.failValue, 10);
  EXPECT_TRUE(level->qor->running()) << "after a failure the world goes on";
  level->frames(40);
  EXPECT_EQ(outcome.failures + outcome.victories, 1);
}

struct LatePepper {
  int framesIntoWait;  // when the pepper is eaten
  int victories, failures;
};

class PepperDuringTheWait : public LevelStateTest, public ::testing::WithParamInterface<LatePepper> {};

// The wait lasts 60 updates and the slide 15 frames: a pepper eaten late in the
// wait is still sliding when the victory comes.
TEST_P(PepperDuringTheWait, LosesUnlessTheWaitEndsBeforeItsSlide) {
  start(shelves());
  level->frames(2);
  food(1)->setKill(true);
  level->frames(1);
  state->bear()->eat(food(0));
  ASSERT_EQ(framesUntil(LevelState::WAIT_FOR_VICTORY), 15);
  level->frames(GetParam().framesIntoWait);
  state->bear()->eat(food(2));  // the eating bear takes the pepper too
  framesUntilOutcome();
  EXPECT_EQ(outcome.victories, GetParam().victories);
  EXPECT_EQ(outcome.failures, GetParam().failures);
}

INSTANTIATE_TEST_SUITE_P(Cases, PepperDuringTheWait, ::testing::Values(LatePepper{10, 0, 1}, LatePepper{50, 1, 0}),
                         [](const ::testing::TestParamInfo<LatePepper>& info) {
                           return "EatenAfter" + std::to_string(info.param.framesIntoWait) + "Frames";
                         });

TEST_F(LevelStateTest, TwoGoodFoodsAFewFramesApartWaitForTheSecondSlide) {
  start(shelves());
  level->frames(2);
  state->bear()->eat(food(0));
  level->frames(5);
  state->bear()->eat(food(1));
  level->frames(10);  // the first slide has ended
  EXPECT_TRUE(food(0)->kill());
  EXPECT_FALSE(food(1)->kill());
  EXPECT_EQ(state->actionState(), LevelState::REGULAR);
  EXPECT_EQ(framesUntil(LevelState::WAIT_FOR_VICTORY), 5);
  EXPECT_EQ(framesUntilOutcome(), 59);
  EXPECT_EQ(outcome.victories, 1);
}

TEST_F(LevelStateTest, FoodBelowTheFallOutLineIsRemovedAndALostGoodFoodTurnsTheBearSad) {
  start(shelves());
  level->frames(2);
  // Held in place just at and just below the line.
  auto hold = [](const std::shared_ptr<BaseFood>& f, double y) {
    f->body()->setType(engine::physics::BodyType::Kinematic);
    f->body()->setVelocity({0, 0});
    f->setY(y);
  };
  // The solver keeps positions in 32-bit floats: 818 itself reads back a little above it.
  hold(food(0), 817.99);
  hold(food(2), 818.5);
  level->frames(1);
  EXPECT_FALSE(food(0)->kill());
  EXPECT_TRUE(food(2)->kill());
  EXPECT_EQ(state->actionState(), LevelState::REGULAR) << "a lost pepper is removed silently";
  hold(food(1), 818.5);
  level->frames(1);
  EXPECT_TRUE(food(1)->kill());
  EXPECT_EQ(state->actionState(), LevelState::SAD_DEATH);
  EXPECT_EQ(state->bear()->actionState(), Hero::SAD_DEATH);
  // The fall-out check comes after the countdowns: the wait's first update is the next frame's.
  EXPECT_EQ(framesUntilOutcome(), 60);
  EXPECT_EQ(outcome.failures, 1);
}

// The lost food turns the level sad, but the last slide's
// end finds no live good food and starts the victory wait over it.
TEST_F(LevelStateTest, AGoodFoodLostDuringTheLastSlideStillEndsInVictory) {
  start(shelves());
  level->frames(2);
  state->bear()->eat(food(0));
  level->frames(3);
  food(1)->body()->setType(engine::physics::BodyType::Kinematic);
  food(1)->setY(900);
  level->frames(1);
  EXPECT_EQ(state->actionState(), LevelState::SAD_DEATH);
  EXPECT_EQ(framesUntil(LevelState::WAIT_FOR_VICTORY), 11);
  framesUntilOutcome();
  EXPECT_EQ(outcome.victories, 1);
  EXPECT_EQ(outcome.failures, 0);
}

TEST_F(LevelStateTest, ALevelClosedDuringASlideEndsItSilently) {
  start(shelves());
  level->frames(2);
  std::weak_ptr<BaseFood> apple = food(0);
  state->bear()->eat(food(0));
  level->frames(5);
  std::weak_ptr<LevelState> weak = state;
  state.reset();
  level->state.reset();
  level->qor->clearState();
  level->frames(20);
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(outcome.victories + outcome.failures, 0);
  EXPECT_EQ(game::levelTweens().count(), 0u);
}

}  // namespace
