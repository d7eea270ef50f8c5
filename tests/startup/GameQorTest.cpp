/*
 * Checks the central game object and the pointer input that comes with it. The framework must be
 * initialised first, because building the game object reads saved data from the framework's store.
 * The tests then look at the object's identity, the achievements it loads and the states it
 * creates for puzzle and diving levels. The input test needs only a renderer and feeds touch
 * events straight to its stage.
 */
#include "GameQor.h"

#include <gtest/gtest.h>

#include "game/states/DiveState.h"
#include "game/states/LevelState.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TouchEvent.h"
#include "runtime/native/NativeStage.h"
#include "support/Descriptors.h"
#include "support/StartupHarness.h"
#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/extensions/ZuvoTandrilTraceModule.h"

namespace {

using tandril::ZuvoTandrilGameFramework;

// The framework started far enough for its store and renderer.
void startFramework(testsupport::StartupHarness& h) {
  // The stage is passed on as a shared pointer, obtained from self() and cast back to its real
  // type.
  auto& renderer = h.makeRenderer();
  auto stage = std::static_pointer_cast<rt::native::NativeStage>(renderer.nativeStage().self());
  ZuvoTandrilGameFramework::instance().ini(stage, "900900900", std::nullopt, std::nullopt,
                                           testsupport::descriptor("Qor"), nullptr, {}, {}, {});
}

TEST(GameQor, IsOneObjectThatTheEngineAccessorAlreadyFindsWhileItIsBuilt) {
  testsupport::StartupHarness h;
  startFramework(h);
  const auto& first = GameQor::instance();
  EXPECT_EQ(first.get(), GameQor::instance().get());
  // The engine's own accessor must return this same object and not a second one.
  EXPECT_EQ(engine::Engine::instance(), static_cast<engine::Engine*>(first.get()));
  EXPECT_EQ(GameQor::assetManager().numAtlases(), 0u);  // the game store is not registered
  first->clearState();                                   // no state: nothing happens
  EXPECT_EQ(first->state(), nullptr);
}

TEST(GameQor, PutsSavedAchievementDataIntoThePlayerBeforeTheManagerFillsIt) {
  testsupport::StartupHarness h;
  startFramework(h);
  // The saved data has to be stored before the first call of instance(), which builds the object
  // and loads the player from it.
  ZuvoTandrilGameFramework::instance().setLocalStore(
      "achievementsData", {{"feedPig", {{"currentCount", 1}, {"isComplete", true}}}});
  auto& qor = *GameQor::instance();
  // The saved entry survives, and an achievement without saved data gets a count of 0. Filling in
  // the defaults after loading must not overwrite what was loaded.
  EXPECT_EQ(qor.player().achievementsData["feedPig"]["isComplete"], true);
  EXPECT_EQ(qor.player().achievementsData["eatPepper"]["currentCount"], 0);
}

TEST(GameQor, PuzzleLevelsGetALevelStateAndDivingLevelsADiveState) {
  testsupport::StartupHarness h;
  startFramework(h);
  tandril::extensions::ZuvoTandrilTraceModule::instance().enableCategory("system");
  auto& qor = *GameQor::instance();
  auto container = std::make_shared<rt::Sprite>();
  // Without a layout the level state is still created and made current, but it doesn't start.
  auto puzzle = std::dynamic_pointer_cast<game::states::LevelState>(qor.iniLevel(container, nullptr));
  ASSERT_NE(puzzle, nullptr);
  EXPECT_EQ(qor.state(), puzzle.get());
  EXPECT_FALSE(puzzle->started()) << "nothing to build without a layout";
  qor.clearState();
  // Without the game store's figure clips the diving level lays out nothing and still runs.
  auto dive = std::dynamic_pointer_cast<game::states::DiveState>(qor.iniBonusLevel(container, 2, nullptr));
  ASSERT_NE(dive, nullptr);
  EXPECT_EQ(qor.state(), dive.get());
  // The dive keeps the id it was asked for, although its missing clips are only logged.
  EXPECT_EQ(dive->bonusLevelId(), 2);
  EXPECT_TRUE(h.logged("Error ItemsManager: the figure clip LineFigureClip is not found"));
  qor.clearState();
  EXPECT_EQ(qor.state(), nullptr);
}

TEST(NonKeyboardInput, FollowsMovedTouchesAndHoverWinsInOneEvent) {
  testsupport::StartupHarness h;
  auto& renderer = h.makeRenderer();
  NonKeyboardInput input;
  input.init(&renderer.stage());
  // Before any touch the position is the middle of a 1364 by 768 stage.
  EXPECT_DOUBLE_EQ(input.mx(), 682);
  EXPECT_DOUBLE_EQ(input.my(), 384);

  auto touch = [](rt::TouchPhase phase, double x, double y, int id) {
    rt::Touch t;
    t.id = id;
    t.phase = phase;
    t.globalX = x;
    t.globalY = y;
    return t;
  };
  rt::TouchEvent moved({touch(rt::TouchPhase::Moved, 100, 50, 1)});
  renderer.stage().dispatchEvent(moved);
  EXPECT_DOUBLE_EQ(input.mx(), 100);
  EXPECT_DOUBLE_EQ(input.my(), 50);

  // The hover comes first in the list, so simply taking the last touch would give 10, 20. The
  // hover's position has to win over the later move.
  rt::TouchEvent both({touch(rt::TouchPhase::Hover, 300, 200, 2), touch(rt::TouchPhase::Moved, 10, 20, 1)});
  renderer.stage().dispatchEvent(both);
  EXPECT_DOUBLE_EQ(input.mx(), 300);
  EXPECT_DOUBLE_EQ(input.my(), 200);

  // A touch that has only begun doesn't move the position, so mx stays at 300.
  rt::TouchEvent began({touch(rt::TouchPhase::Began, 1, 1, 3)});
  renderer.stage().dispatchEvent(began);
  EXPECT_DOUBLE_EQ(input.mx(), 300);
}

}  // namespace
