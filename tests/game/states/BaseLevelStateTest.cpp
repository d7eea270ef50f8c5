/*
 * Runs a bare level state on a real engine and follows it from construction through its frames and
 * its one outcome to teardown. The fixture registers the test classes before it makes the engine,
 * and start() builds a small layout and hands the state over with setState. The tests then add
 * contact rules or signal listeners, drive frames through the runtime or the engine, and end the
 * level with clearState. Witness writes what it sees during its removal into static fields, which
 * the teardown test reads afterwards.
 */
#include "game/states/BaseLevelState.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Physics.h"
#include "engine/physics/Constraint.h"
#include "engine/physics/PulleyConstraint.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/ContactsListener.h"
#include "runtime/core/Log.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/Quad.h"
#include "support/TestLevelObjects.h"

namespace {

using engine::physics::Interaction;
using game::contactType;
using testsupport::Ball;
using testsupport::Floor;
using testsupport::LayoutLevelState;
using testsupport::layoutChild;

// A ball that notes, at its removal, what the world and the rules still do.
class Witness : public Ball {
 public:
  using Ball::Ball;
  // 99 is a marker that no listener count here comes near, so a 0 read later can only have been
  // written by destroy().
  static inline std::size_t listenersAtRemoval = 99;
  static inline bool killedAtRemoval = false;

 protected:
  // Both values are read before Ball::destroy() runs, so they show the moment of removal. Without
  // a world the count keeps its marker; a 0 therefore also proves that the world was still there.
  void destroy() override {
    if (auto* w = world()) listenersAtRemoval = w->listenerCount();
    killedAtRemoval = kill();
    Ball::destroy();
  }
};

class BaseLevelStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Runtime::reset();
    rt::Log::instance().setCapture(true);
    rt::Log::instance().setSink([](const std::string&) {});
    games::LevelObjectClasses::instance().clear();
    testsupport::registerTestLevelClasses();
    games::LevelObjectClasses::instance().add<Witness>("test.Witness");
    engine = std::make_unique<engine::Engine>();
  }
  // The engine goes first, so whatever its teardown logs still meets the silent sink.
  void TearDown() override {
    engine.reset();
    games::LevelObjectClasses::instance().clear();
    rt::Log::instance().setSink(nullptr);
    rt::Log::instance().setCapture(false);
  }
  // A ball above a floor, a second ball resting on it and pinned to it.
  std::shared_ptr<LayoutLevelState> start() {
    // Positions are centres: the floor's top lies at 400 - 20 / 2 = 390. The ball's lower edge
    // starts at 110, which gives it 280 px to fall, and the witness's at 389, 1 px above the
    // floor.
    rt::Record children = rt::Record::array();
    children.push_back(layoutChild("ball", "test.Ball", 100, 100, 0, 0, {{"radius", 10}}));
    children.push_back(layoutChild("witness", "test.Witness", 300, 379, 0, 0, {{"radius", 10}}));
    children.push_back(layoutChild("floor", "test.Floor", 200, 400, 400, 20));
    auto state = std::make_shared<LayoutLevelState>(container, testsupport::layoutTree(std::move(children)));
    engine->setState(state);
    return state;
  }

  std::unique_ptr<engine::Engine> engine;
  rt::ContainerPtr container = std::make_shared<rt::Sprite>();
};

TEST_F(BaseLevelStateTest, ConstructionSwitchesTheRunningFlagOnAndSetUpPutsThePhysicsObjectFirst) {
  // Switched off beforehand, so the true seen below can only come from building and starting the
  // state.
  engine->setRunning(false);
  EXPECT_EQ(game::states::BaseLevelState::current(), nullptr);
  auto state = start();
  EXPECT_TRUE(engine->running());
  EXPECT_EQ(game::states::BaseLevelState::current(), state.get());
  ASSERT_FALSE(state->objects().empty());
  EXPECT_NE(std::dynamic_pointer_cast<engine::Physics>(state->objects().front()), nullptr);
  // The physics object plus the three children of the layout.
  EXPECT_EQ(state->objects().size(), 4u);
  EXPECT_EQ(state->framesCount(), 0);
  EXPECT_EQ(state->starsCount(), 0);
  ASSERT_NE(state->contactsListener(), nullptr);
  EXPECT_NE(state->contactsProcessor(), nullptr);
  EXPECT_TRUE(state->contactsListener()->listening());
  EXPECT_EQ(state->physics()->world().listenerCount(), 3u);
  EXPECT_EQ(state->hero(), nullptr);
  EXPECT_GT(state->physics()->world().gravity().y, 0);

  ASSERT_GE(state->display()->numChildren(), 1);
  auto backdrop = std::dynamic_pointer_cast<rt::Quad>(state->display()->getChildAt(0));
  ASSERT_NE(backdrop, nullptr);
  EXPECT_EQ(backdrop->quadWidth(), 1364);
  EXPECT_EQ(backdrop->quadHeight(), 768);
  EXPECT_EQ(backdrop->color(), 0xCCCCCCu);
}

// Headless, frame by frame through the runtime's frame loop.
TEST_F(BaseLevelStateTest, RunsFrameByFrameWithItsRulesAndStopsCountingWhenTheFlagIsOff) {
  auto state = start();
  int landings = 0;
  double landedAtFrame = -1;
  game::ContactRule landing{contactType<Ball>(), contactType<Floor>(), {}, {}, {}};
  landing.beginContact = [&](const Interaction& r) {
    auto [ball, floor] = game::contactOwners<Ball, Floor>(r);
    ASSERT_TRUE(ball && floor);
    // The witness is a Ball too and lies on the same floor, so landings are told apart by name.
    if (ball->name() != "ball") return;
    ++landings;
    landedAtFrame = state->framesCount();
  };
  state->contactsListener()->typedContactsMap().push_back(landing);

  auto& runtime = rt::Runtime::instance();
  runtime.setGpuRunning(true);
  for (int i = 0; i < 40; ++i) runtime.runFrame(1.0 / 30);
  EXPECT_EQ(state->framesCount(), 40);
  EXPECT_EQ(landings, 1);
  // 280 px at 600 px/s^2 in 0.04 s steps: about 24 steps; the rule runs inside the update, before the count grows.
  EXPECT_NEAR(landedAtFrame, 23, 2);

  // The runtime keeps sending frames; an unchanged count and height show that the flag alone holds
  // the level still.
  engine->setRunning(false);
  const double y = state->object<Ball>("ball")->y();
  for (int i = 0; i < 5; ++i) runtime.runFrame(1.0 / 30);
  EXPECT_EQ(state->framesCount(), 40);
  EXPECT_EQ(state->object<Ball>("ball")->y(), y);
}

TEST_F(BaseLevelStateTest, TheOutcomeIsRaisedOnceAndAfterTheRemovalReachesNoListener) {
  auto state = start();
  int victories = 0, failures = 0;
  unsigned stars = 0;
  state->victorySignal.add([&](double, unsigned s, bool, unsigned) {
    ++victories;
    stars = s;
  });
  state->failSignal.add([&](double) { ++failures; });
  // Two catches make starsCount() 2, and that is the number the first victory carries.
  state->catchStarHandler();
  state->catchStarHandler();
  state->dispatchVictory(state->starsCount(), false, 0);
  // The first outcome wins: this second victory would set the stars to 3, and the failure after it
  // would raise the other counter.
  state->dispatchVictory(3, false, 0);
  state->dispatchFail(10);
  EXPECT_EQ(victories, 1);
  EXPECT_EQ(stars, 2u);
  EXPECT_EQ(failures, 0);
  EXPECT_TRUE(state->outcomeReported());

  engine->clearState();
  // Dispatching on the signals themselves goes past the once-only check of dispatchVictory and
  // dispatchFail, so unchanged counters mean the listeners are gone.
  state->victorySignal.dispatch(0, 0, false, 0);
  state->failSignal.dispatch(10);
  EXPECT_EQ(victories, 1);
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(state->container(), nullptr);
}

// Run under the sanitizer build too: bodies and constraints outlive their world.
TEST_F(BaseLevelStateTest, TeardownSilencesTheRulesAndTheWorldGoesLast) {
  auto state = start();
  auto& world = state->physics()->world();
  auto ball = state->object<Ball>("ball");
  auto floor = state->object<Floor>("floor");
  auto witness = state->object<Witness>("witness");
  auto pin = world.createPivot(witness->body(), floor->body(), {300, 390});
  auto weld = world.createWeld(ball->body(), world.staticBody(), {100, 100});
  auto rope = world.createPulley(ball->body(), {0, 0}, floor->body(), floor->body(), witness->body(), {0, 0}, 2000);
  int ends = 0;
  game::ContactRule rule{contactType<Ball>(), contactType<Floor>(), {}, {}, {}};
  // Taking bodies out of a world can end their contacts. A count still at 0 after clearState shows
  // that the rules fell silent first.
  rule.endContact = [&](const Interaction&) { ++ends; };
  state->contactsListener()->typedContactsMap().push_back(rule);
  for (int i = 0; i < 5; ++i) engine->update(1.0 / 30);

  std::weak_ptr<engine::State> gone = state;
  auto keptBody = witness->body();
  // The statics outlive each test, and an earlier teardown may already have written a 0 here.
  Witness::listenersAtRemoval = 99;
  engine->clearState();
  EXPECT_TRUE(state->destroyed());
  EXPECT_EQ(Witness::listenersAtRemoval, 0u);
  EXPECT_FALSE(Witness::killedAtRemoval);  // torn down, not marked
  EXPECT_EQ(ends, 0);
  EXPECT_FALSE(state->contactsListener()->listening());
  EXPECT_TRUE(state->objects().empty());

  // Every body is gone with the world; taking one out again does nothing.
  EXPECT_FALSE(keptBody->alive());
  keptBody->takeOutOfWorld();
  pin->removeFromWorld();
  weld->setActive(false);
  rope->setActive(true);
  EXPECT_FALSE(rope->engaged());
  // The result does not matter; the call only has to return although the world is gone.
  rope->currentLength();
  // This drops the test's own reference. The objects, the body and the constraints are still held
  // here, so the expired pointer shows that none of them keeps the state alive.
  state.reset();
  EXPECT_TRUE(gone.expired());
}

}  // namespace
