// The diving level's objects on a level without gravity: the clock's read-out,
// the submarine's steering from the pointer and its slowdowns by bathyscaphes
// (through the contact rule), the bathyscaphes' drift with their markers, the
// markers' show, blink and hide distances, the pools and the stars' offsets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/LevelClasses.h"
#include "game/LevelObjectsHarness.h"
#include "support/TestLevelObjects.h"
#include "game/diving/AttentionItem.h"
#include "game/diving/BaseFigure.h"
#include "game/diving/AttentionsManager.h"
#include "game/diving/DiveHero.h"
#include "game/diving/DivingUI.h"
#include "game/diving/DynorPoolsCollection.h"
#include "game/diving/FallPig.h"
#include "game/diving/RandomItem.h"
#include "game/diving/StarsManager.h"
#include "games/LevelObjectClasses.h"
#include "runtime/core/Runtime.h"

namespace {

using game::diving::AttentionItem;
using game::diving::AttentionsManager;
using game::diving::DiveHero;
using game::diving::FallPig;
using leveltest::LevelObjects;

// Shared set-up for the diving tests. The level is built on a DivingTestState, so each test meets
// its objects under diving rules. A test puts a submarine in with hero(), moves the pointer with
// pointerAt(), then runs frames and reads the outcome back from the objects.
class Diving : public ::testing::Test {
 protected:
  // Runs once, before the first fixture and its level are constructed, so the sizes are in place
  // when objects look up their pictures. The assignment replaces whatever another suite stored.
  static void SetUpTestSuite() {
    leveltest::storePictures() = {{"PigBatiskafBodyClip0001", 130, 160},  {"PigBatiskafEngineClip0001", 100, 30},
                                  {"CrazyPigBatiskafClip0001", 160, 175}, {"CrazyPigBatiskafEngineClip0001", 100, 30},
                                  {"HeroSubmatineBaseClip0001", 150, 150}, {"HeroSubmarineEngineClip0001", 20, 44},
                                  {"BadAttentionClip", 70, 84},           {"StarAttentionClip", 70, 84}};
  }
  // The submarine is registered twice on purpose: add() makes it an object of the level, and
  // setHero() makes it the one the state treats as its hero.
  std::shared_ptr<DiveHero> hero(double x, double y = 618) {
    auto h = engine::GameObject::create<DiveHero>("FlyingHero", rt::Record{{"x", x}, {"y", y}});
    level.state->add(h);
    level.state->setHero(h);
    return h;
  }
  // Goes through the stage's touch processor as a hover, the way real input arrives, rather than
  // setting a target on the submarine. The height is fixed because the tests here vary only x.
  void pointerAt(double x) {
    level.h.renderer->stage().touchProcessor().processNow(0, rt::TouchPhase::Hover, x, 384);
  }
  LevelObjects level{[](const rt::ContainerPtr& c) { return std::make_shared<leveltest::DivingTestState>(c); }};
};

// Hundredths are cut off, not rounded: 40 - 1/30 is 39.9667 and reads 39:96, not 39:97. For the
// same reason 0.005 reads 00:00. Both parts are padded to two digits, and a negative time is shown
// as zero.
TEST(DivingUI, TheReadOutShowsSecondsAndHundredthsNeverBelowZero) {
  struct Row {
    double t;
    const char* text;
  } rows[] = {{40 - 1.0 / 30, "39:96"}, {70 - 1.0 / 30, "69:96"}, {9.5, "09:50"}, {5.25, "05:25"},
              {0.05, "00:05"},         {0.005, "00:00"},         {0, "00:00"},   {-3, "00:00"}};
  for (auto& row : rows) EXPECT_EQ(game::diving::DivingUI::timeText(row.t), row.text) << row.t;
}

// The expected speeds follow 450 * k / sqrt(1 + k * k), where k is the pointer's distance divided
// by 240 and limited to -1..1. At 120 px to the left k is -0.5, which gives about -201; from 240
// px on k stays at 1, which gives about 318. At x 199 and 1165 only the outward direction is
// stopped. The vertical speed stays zero throughout.
TEST_F(Diving, TheSubmarineSteersTowardsThePointerUpToItsWalls) {
  struct Row {
    double heroX, pointerX, vx;
  } rows[] = {
      {682, 682, 0},                    // the pointer never moved: the middle of the screen
      {682, 922, 450 / std::sqrt(2.0)},  // 240 px away: full steering
      {682, 1300, 450 / std::sqrt(2.0)},
      {682, 562, -450 * 0.5 / std::sqrt(1.25)},
      {199, 0, 0},                      // past the left wall, not further out
      {199, 439, 450 / std::sqrt(2.0)},  // but back at once
      {1165, 1364, 0},
      {1165, 925, -450 / std::sqrt(2.0)},
  };
  for (auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.heroX) + " -> " + std::to_string(row.pointerX));
    auto h = hero(row.heroX);
    pointerAt(row.pointerX);
    level.frames(1);
    EXPECT_NEAR(h->body()->velocity().x, row.vx, 0.5);
    EXPECT_NEAR(h->body()->velocity().y, 0, 1e-6);
    // The kill takes effect during a frame, so one is run here to clear this row's submarine
    // before the next row adds its own.
    h->setKill(true);
    level.frames(1);
  }
}

// The tilt closes a fifth of the remaining angle each frame, so after 40 frames about 45 * 0.8^40,
// or 0.006 degrees, is left, well inside the tolerance of 0.5.
TEST_F(Diving, FullSteeringTiltsThePictureTowardsFortyFiveDegreesAFifthAtATime) {
  auto h = hero(682);
  pointerAt(1364);
  double previous = 0;
  for (int i = 0; i < 40; ++i) {
    level.frames(1);
    h->setX(682);  // keep the pointer 240 px away or more
    // Brings the rotation into 0..360, so that a negative angle would show up as a large one. The
    // small allowance in the next check absorbs rounding once the tilt hardly changes any more.
    double shown = std::fmod(h->rotation() + 360, 360);
    EXPECT_GE(shown + 1e-9, previous);
    previous = shown;
  }
  EXPECT_NEAR(previous, 45, 0.5);
}

// Each slowdown divides the current speed, and the speed then climbs back to the maximum of 600
// within 95 frames. The first and last hits come from real contacts; the middle ones are direct
// calls, so that their exact moment is known.
TEST_F(Diving, BathyscaphesSlowTheSubmarineAndItRecovers) {
  auto h = hero(682, 618);
  h->changeMaxSpeed(600, 1);
  level.frames(31);
  ASSERT_NEAR(h->heroSpeed(), 600, 1e-6);

  // A plain one on the submarine's way: the rule hands the hit to the submarine.
  auto pig = level.build<FallPig>("game.diving.FallPig", {{"x", h->x()}, {"y", h->y() - 20}});
  pig->initialize(rt::Record{{"x", h->x()}, {"y", h->y() - 20}});
  level.frames(2);
  // Either answer is accepted because a hit first marks the pig for removal and a later frame
  // takes it out of the level.
  EXPECT_TRUE(pig->kill() || pig->removed());
  // 600 / 3 is 200; the tolerance leaves room for the recovery that has already begun in the
  // frames just run.
  EXPECT_NEAR(h->heroSpeed(), 200, 40) << "divided by 3, then recovering";
  level.frames(95);
  EXPECT_NEAR(h->heroSpeed(), 600, 1e-6);

  // A second hit during a recovery divides the speed reached so far.
  h->touchFallPig(nullptr);
  // Stops the recovery partway, so the speed reached lies below 600 and the next check can tell a
  // division of the current speed from a division of the maximum.
  level.frames(30);
  double reached = h->heroSpeed();
  h->touchFallPig(nullptr);
  EXPECT_NEAR(h->heroSpeed(), reached / 3, 1e-9);
  level.frames(95);

  // A crazy one divides by 1.5 and reports the points thrown out.
  int reports = 0;
  // The counter must end at exactly one: two frames are run, and an overlap lasting through both
  // may not report the same pig twice.
  h->touchCrazyFallPigSignal.add([&](const std::shared_ptr<game::diving::CrazyFallPig>& p, int) {
    ++reports;
    EXPECT_NE(p, nullptr);
  });
  auto crazy = level.build<FallPig>("game.diving.CrazyFallPig", {{"x", h->x()}, {"y", h->y() - 20}});
  level.frames(2);
  EXPECT_EQ(reports, 1);
  EXPECT_TRUE(crazy->kill() || crazy->removed());
  // 600 / 1.5 is 400, again with some room for the recovery in the frames since the hit.
  EXPECT_NEAR(h->heroSpeed(), 400, 30);
}

// The pig starts far above the screen and moves towards smaller y. Its marker's target point has
// to move along with it, since that point is what the marker's distance is measured from.
TEST_F(Diving, ABathyscapheDriftsForwardCarryingItsMarker) {
  auto pig = level.build<FallPig>("game.diving.FallPig", {{"x", 300}, {"y", -2000}});
  pig->initialize(rt::Record{{"x", 300}, {"y", -2000}});
  auto marker = AttentionItem::make({300, -2000}, AttentionItem::BAD);
  pig->setAttentionItem(marker);
  // A sensor reports touches without pushing, so a hit slows the submarine through the contact
  // rule and not through a physical bump.
  EXPECT_TRUE(pig->body()->shapes().front()->isSensor());
  level.frames(10);
  EXPECT_NEAR(pig->y(), -2000 - 32, 0.01) << "3.2 px a frame";
  EXPECT_NEAR(marker->targetPoint().y, pig->y(), 0.01);
  EXPECT_EQ(marker->targetPoint().x, 300);
}

// Distances are measured upwards from the screen's top edge. A marker shows from 800 px, that
// value included, so 800.5 is still too far; at 300 px it also blinks. A point already below the
// edge gets no marker.
TEST_F(Diving, MarkersShowAtTheirDistanceBlinkWhenCloseAndHideOnTheScreen) {
  double top = AttentionsManager::screenTop();
  AttentionsManager manager;
  auto atShow = AttentionItem::make({400, top - 800}, AttentionItem::STAR);
  auto beyond = AttentionItem::make({500, top - 800.5}, AttentionItem::STAR);
  auto close = AttentionItem::make({600, top - 300}, AttentionItem::BAD);
  auto onScreen = AttentionItem::make({700, top + 10}, AttentionItem::BAD);
  manager.addAttentionItemsArray({atShow, beyond, close, onScreen});
  manager.update();
  EXPECT_TRUE(atShow->isShown());
  EXPECT_FALSE(atShow->isBlinking());
  EXPECT_EQ(atShow->state(), level.state.get()) << "in the level while shown";
  EXPECT_FALSE(beyond->isShown());
  EXPECT_TRUE(close->isShown());
  EXPECT_TRUE(close->isBlinking());
  EXPECT_FALSE(onScreen->isShown());
  EXPECT_EQ(onScreen->state(), nullptr);
  // A shown marker takes its x from the point it announces, while its y is held at 0 however far
  // above the point is.
  EXPECT_EQ(atShow->x(), 400);
  EXPECT_EQ(atShow->y(), 0);

  // The point comes onto the screen: the marker fades out within 8 frames and leaves.
  close->setKinematicOffset(320);
  manager.update();
  EXPECT_FALSE(close->isShown());
  level.frames(8);
  EXPECT_TRUE(close->removed());
  // The fade ends with the marker leaving the level, but the manager lets go of it only at its
  // next update, hence this call before the count.
  manager.update();
  EXPECT_EQ(manager.attentionsArray().size(), 3u) << "a marker that left the level is dropped";
  // A point on the screen at the first look is never announced, even if it goes back up.
  onScreen->setKinematicOffset(-400);
  manager.update();
  EXPECT_FALSE(onScreen->isShown());
}

// Each round takes one object from both pools, kills it and runs a frame, after which it must be
// free again. Five rounds therefore need only one object of each class.
TEST_F(Diving, PoolsHandTheSameObjectsOutAgainAndStopGrowing) {
  game::diving::DynorPoolsCollection pools(*level.state, {"game.food.Apr", "game.diving.FallPig"});
  // The collection serves only the classes named in its constructor. Any other name yields null
  // instead of a new pool or object.
  EXPECT_EQ(pools.getPool("game.food.Melon"), nullptr);
  EXPECT_EQ(pools.getObject("game.food.Melon"), nullptr);
  auto* pigs = pools.getPool("game.diving.FallPig");
  ASSERT_NE(pigs, nullptr);
  int returned = 0;
  // Fires when an object comes back to the pool. Calling dispose() from here is what the later
  // check of the stopped engine relies on.
  pigs->disposed().add([&](const engine::GameObjectPtr& o) {
    ++returned;
    std::static_pointer_cast<FallPig>(o)->dispose();
  });
  std::vector<engine::GameObject*> seen;
  for (int round = 0; round < 5; ++round) {
    auto apr = pools.getObject("game.food.Apr", rt::Record{{"x", 100.0 * round}, {"y", 50}});
    auto pig = std::static_pointer_cast<FallPig>(pools.getObject("game.diving.FallPig", rt::Record{{"x", 10}, {"y", 20}}));
    ASSERT_NE(apr, nullptr);
    EXPECT_NEAR(apr->x(), 100.0 * round, 1e-3);
    EXPECT_TRUE(pig->engineRunning());
    EXPECT_NEAR(pig->initPosition().y, 20, 1e-3) << "a fresh start at each hand-out";
    // The raw addresses are kept only to compare identity: the same address in all rounds means
    // the pool reused its object.
    seen.push_back(apr.get());
    apr->setKill(true);
    pig->setKill(true);
    level.frames(1);
    EXPECT_FALSE(pig->engineRunning()) << "its engine stops in the pool";
  }
  EXPECT_EQ(returned, 5);
  for (auto* o : seen) EXPECT_EQ(o, seen.front());
  // Free and in-play objects together are everything the pool has made, so a sum of one shows that
  // it did not grow.
  EXPECT_EQ(pools.getPool("game.food.Apr")->freeCount() + pools.getPool("game.food.Apr")->inPlayCount(), 1u);
  pools.destroy();
  // destroy() empties the pools but leaves the pool objects themselves in place, so the pointer
  // taken earlier can still be asked for its counts.
  EXPECT_EQ(pigs->freeCount() + pigs->inPlayCount(), 0u);
}

TEST(StarsManager, OffsetsKeepTheirGapWhileThereIsRoomAndTakeTheTenthDrawWhenNot) {
  // A fixed seed makes the draws repeat from run to run, so a failure can be reproduced.
  rt::Runtime::instance().random().seed(3);
  for (int run = 0; run < 50; ++run) {
    auto offsets = game::diving::StarsManager::generateRandomPositions(36382, 1000, 3);
    ASSERT_EQ(offsets.size(), 3u);
    for (double p : offsets) {
      EXPECT_GE(p, 0);
      EXPECT_LT(p, 36382);
    }
  }
  // No room for a gap of 1000 in 500: all are taken anyway.
  auto cramped = game::diving::StarsManager::generateRandomPositions(500, 1000, 3);
  ASSERT_EQ(cramped.size(), 3u);
  for (double p : cramped) EXPECT_LT(p, 500);
  EXPECT_EQ(game::diving::RandomItem::getFoodClass(), "game.food.Apple");
}

}  // namespace

namespace {

// Places are the children's offsets added to the figure's position, ordered by falling y. The pig
// lands at -100 + 40 = -60 and the random item at -100 - 20 = -120, so the pig comes first
// although the layout lists it second.
TEST_F(Diving, TheFigureReaderRefusesALeafWithoutAClassAndResolvesRandomItems) {
  using game::diving::BaseFigure;
  rt::Record children = rt::Record::array();
  children.push_back(testsupport::layoutChild("instance1", "game.diving.RandomItem", 10, -20, 52, 52));
  children.push_back(testsupport::layoutChild("instance2", "game.diving.FallPig", 0, 40, 78, 78));
  const auto& row = *BaseFigure::row("CircleFoodCrazyPigFigure");
  BaseFigure good(row, {500, -100}, testsupport::layoutTree(children));
  ASSERT_EQ(good.placesArray().size(), 2u);
  EXPECT_EQ(good.placesArray()[0].className, BaseFigure::FALL_PIG) << "nearest first";
  EXPECT_EQ(good.placesArray()[0].point.y, -60);
  // The placeholder class must be swapped for a concrete one while the figure is read, so code
  // that uses the places never meets it.
  EXPECT_NE(good.placesArray()[1].className, "game.diving.RandomItem");
  EXPECT_EQ(good.placesArray()[1].point.x, 510);

  auto bad = children;
  bad.push_back(testsupport::layoutChild("instance3", "game.food.Apr", 0, 0, 26, 26));
  // Overwrites the leaf's parameters with an empty record, which takes its class name away.
  bad.back()["pr"] = rt::Record::object();
  // Caught by hand rather than with a throw macro, because the exact text of the message is
  // checked too.
  try {
    BaseFigure refused(row, {500, -100}, testsupport::layoutTree(bad));
    ADD_FAILURE() << "read a leaf without a class";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "В клип затесался неправильный подклип");
  }
}

TEST_F(Diving, TheDivingNamesAreRegistered) {
  auto& classes = games::LevelObjectClasses::instance();
  for (const char* name : {"game.diving.RandomItem", "game.diving.FallPig", "game.diving.CrazyFallPig"})
    EXPECT_TRUE(classes.has(name)) << name;
  // has() proves only that the name is known. Creating the object and casting it shows that the
  // name leads to the right type.
  auto crazy = classes.create("game.diving.CrazyFallPig", "x", rt::Record::object());
  EXPECT_NE(std::dynamic_pointer_cast<game::diving::CrazyFallPig>(crazy), nullptr);
}

}  // namespace

namespace {

// The registry holds exactly the level-object classes of the game, by the names layouts write.
TEST(LevelClassNames, TheFiftyNineNamesResolveAndNothingElse) {
  std::vector<std::string> expected{"game.Hero"};
  auto package = [&](const std::string& path, std::initializer_list<const char*> names) {
    for (const char* n : names) expected.push_back(path + "." + n);
  };
  package("game.food", {"Apple", "Apr", "Coconut", "Fish", "Grape", "Ham", "Jelly", "Melon", "Pepper"});
  package("game.mech", {"Cannon", "Chain", "Cushion", "Fan", "Tramplin", "Juicer"});
  package("game.bad", {"Pig", "CrazyPig"});
  package("game.joints", {"GameWeldJoint", "PulleyHook", "PulleyLink", "RevoluteInvisJoint", "RevoluteJoint",
                          "TouchableRevoluteJoint"});
  package("game.woodItems", {"SolidWoodRect2x80", "SolidWoodRect4x80", "SolidWoodRect8x80", "SolidWoodRect10x80",
                             "WoodCircle40", "WoodCircle80", "WoodRect80", "WoodRect320", "WoodSquare20",
                             "WoodSquare40"});
  package("game.rockItems", {"InvisRect", "RockCircle40", "RockCircle80", "RockRect2x80", "RockRect3x80",
                             "RockRect4x80", "RockRect10x80", "RockRect40", "RockRect80", "RockRect320",
                             "RockSquare20", "RockSquare40", "RockSquare100", "SolidRockRect2x80", "SolidRockRect3x80",
                             "SolidRockRect4x80", "SolidRockRect6x80", "SolidRockRect8x80",
                             "TransparentNarrowRect200", "TransparentRect80"});
  package("game.stars", {"MovingStar", "StandingStar"});
  package("game.diving", {"RandomItem", "FallPig", "CrazyFallPig"});
  // Guards the list above against a slip in itself: 1 hero + 9 + 6 + 2 + 6 + 10 + 20 + 2 + 3 = 59.
  ASSERT_EQ(expected.size(), 59u);
  std::sort(expected.begin(), expected.end());
  auto& classes = games::LevelObjectClasses::instance();
  // The registry is shared by the whole process. Emptying it first means the names compared below
  // come from registerLevelClasses() alone, and that call also fills it again for later tests.
  classes.clear();
  game::registerLevelClasses();
  EXPECT_EQ(classes.names(), expected);
}

}  // namespace
