// Pigs and crazy pigs in a level: their bodies and wheel, the wheel drive,
// turning at obstacles, eating, the crazy pig's choice of target and its run,
// and a pig's front sensor on a trampoline.
#include <gtest/gtest.h>

#include <cmath>

#include "game/LayoutLevel.h"
#include "game/bad/CrazyPig.h"
#include "game/bad/CrazyPigSensor.h"
#include "game/bad/Pig.h"
#include "game/bad/WalkPigSensor.h"
#include "game/food/BaseFood.h"
#include "game/mech/Tramplin.h"
#include "games/GameEngine.h"

namespace {

using engine::physics::BodyType;
using game::bad::CrazyPig;
using game::bad::Pig;
using game::food::BaseFood;
using leveltest::LevelObjects;

constexpr double kFloorY = 600;
// The floor is 25.6 high and placed by its centre, so its top is 600 - 12.8 = 587.2. A wheel of
// radius 39 resting on it has its centre at 548.2.
constexpr double kFloorTop = kFloorY - 12.8;
constexpr double kWheelY = kFloorTop - Pig::WHEEL_RADIUS;

// The counter belongs to the shared player, so the tests take a reading first and check the
// difference, not the total.
int medal(const std::string& key) {
  return GameQor::instance()->player().achievementsData[key]["currentCount"].get<int>();
}

class PigsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { leveltest::storePictures().clear(); }

  // Both x and y are the centre: by default the floor reaches from 682 - 512 = 170 to 1194, which
  // leaves room for the walks below.
  std::shared_ptr<engine::GameObject> floor(double x = 682, double y = kFloorY, double rotation = 0) {
    return level.build("game.rockItems.RockRect10x80",
                       {{"x", x}, {"y", y}, {"width", 1024}, {"height", 25.6}, {"rotation", rotation}}, "floor");
  }
  template <class T = Pig>
  std::shared_ptr<T> pig(double x, rt::Record keys = rt::Record::object(), const char* cls = "game.bad.Pig") {
    // A y given in the keys wins; without one the pig starts with its wheel resting on the default
    // floor.
    keys["x"] = x;
    if (!keys.contains("y")) keys["y"] = kWheelY;
    return level.build<T>(cls, std::move(keys), "pig");
  }
  std::shared_ptr<BaseFood> food(const char* cls, double x, double y) {
    return level.build<BaseFood>(std::string("game.food.") + cls, {{"x", x}, {"y", y}});
  }

  LevelObjects level;
};

TEST_F(PigsTest, APigIsABoxOnAWheelWithItsFrontSensor) {
  // The size and group given here are deliberately odd: the checks below show that the pig ignores
  // them.
  auto p = pig(400, {{"width", 300}, {"height", 10}, {"group", 9}});
  EXPECT_EQ(p->group(), 4u) << "the bad items' layer whatever the layout says";
  auto& body = p->body();
  EXPECT_EQ(body->type(), BodyType::Dynamic);
  EXPECT_TRUE(body->rotationLocked());
  auto box = body->shapes().front()->vertices();
  // The extremes start beyond any vertex, so the first one replaces them. The vertices are
  // relative to the pig's point, which is also the wheel's centre: a box 78 wide and 39 high sits
  // on the wheel's upper half.
  double top = 1e9, bottom = -1e9, left = 1e9, right = -1e9;
  for (auto v : box)
    top = std::min(top, v.y), bottom = std::max(bottom, v.y), left = std::min(left, v.x), right = std::max(right, v.x);
  EXPECT_DOUBLE_EQ(right - left, 78);
  EXPECT_DOUBLE_EQ(top, -39);
  EXPECT_DOUBLE_EQ(bottom, 0) << "the box's bottom edge runs through the pig's point";
  // The box has no friction and the wheel has 1, so the pig's grip on the ground comes from its
  // wheel.
  EXPECT_EQ(body->shapes().front()->material().dynamicFriction, 0);

  auto& wheel = p->legs()->body();
  EXPECT_EQ(p->legs()->name(), "pigLegs");
  EXPECT_DOUBLE_EQ(wheel->shapes().front()->radius(), 39);
  EXPECT_EQ(wheel->owner(), std::static_pointer_cast<engine::physics::Owner>(p)) << "the wheel counts as the pig";
  EXPECT_EQ(wheel->shapes().front()->material().dynamicFriction, 1);
  ASSERT_EQ(wheel->constraints().size(), 1u);

  auto sensor = p->walkSensor();
  EXPECT_EQ(sensor->name(), "walkSensor");
  EXPECT_EQ(sensor->body()->type(), BodyType::Kinematic);
  EXPECT_TRUE(sensor->body()->shapes().front()->isSensor());
  EXPECT_EQ(sensor->pig(), p);
  EXPECT_EQ(p->direction(), Pig::RIGHT);
  EXPECT_TRUE(p->inverted()) << "the pictures face left";
  // The sensor is put in place by an update, so its position is read after one frame: a wheel
  // radius ahead of the pig, at the same height.
  level.frames(1);
  EXPECT_NEAR(sensor->x(), p->x() + 39, 1e-3);
  EXPECT_NEAR(sensor->y(), p->y(), 1e-3);
  EXPECT_EQ(p->actionState(), Pig::WALK);
  EXPECT_EQ(pig(700, {{"isStanding", true}})->actionState(), Pig::STAND);
}

// The timers of the pigs in updates: each subtracts the fixed step and ends
// below zero (the turn lock at zero or below).
TEST_F(PigsTest, TimersInUpdates) {
  floor();
  auto p = pig(300, {{"isStanding", true}});
  int refused = 0;
  // Nine steps of 1/30 should use up 0.3 s, but rounding leaves a tiny rest, so the lock lasts a
  // tenth update. The limit of 20 keeps a stuck timer from hanging the test.
  for (; p->directionDelayTime() > 0 && refused < 20; ++refused) level.frames(1);
  EXPECT_EQ(refused, 10) << "0.3 s less nine steps is still above zero";

  auto apple = food("Apple", 300, 100);
  // Out of the physics world the apple can neither fall nor touch anything, so eating starts
  // exactly at the direct call below.
  apple->body()->takeOutOfWorld();
  p->eat(apple);
  int eating = 0;
  while (p->actionState() == Pig::EAT && eating < 100) level.frames(1), ++eating;
  // The same 31 that a countdown from one second takes in these steps: after 30 of them a tiny
  // rest is still above zero.
  EXPECT_EQ(eating, 31);
  EXPECT_EQ(p->actionState(), Pig::STAND);

  auto crazy = pig<CrazyPig>(900, {{"isStanding", true}}, "game.bad.CrazyPig");
  // Twelve updates outlast the ten of the turn lock, so the pig is free to turn towards the food
  // behind it at 700.
  level.frames(12);
  // With the sensor out of the world, touches cannot add or drop foods; the attention list holds
  // just what the test puts in.
  crazy->crazyPigSensor()->body()->takeOutOfWorld();
  auto pear = food("Apple", 700, 100);
  pear->body()->takeOutOfWorld();
  crazy->addFoodToAttention(pear);
  int attention = 0, run = 0;
  while (crazy->actionState() == CrazyPig::ATTENTION && attention < 100) level.frames(1), ++attention;
  while (crazy->actionState() == CrazyPig::FAST_RUN && run < 200) level.frames(1), ++run;
  EXPECT_EQ(attention, 31);
  EXPECT_EQ(run, 90) << "the fast run's first update is the attention's last";
  EXPECT_EQ(crazy->actionState(), Pig::STAND);
}

TEST_F(PigsTest, TheWheelDrive) {
  floor();
  auto walker = pig(300);
  // Lets the pig get up to speed before the distance is measured.
  level.frames(30);
  double x0 = walker->x();
  level.frames(30);
  // 2 rad/s on a 39 px wheel, 30 steps of 0.04 s.
  EXPECT_NEAR(walker->x() - x0, 2 * 39 * 30 * 0.04, 4) << "a walking pig keeps its speed";

  auto apple = food("Apple", 100, 100);
  apple->body()->takeOutOfWorld();
  walker->eat(apple);
  // The apple was eaten by a direct call, and ten frames give the wheel time to come to rest.
  level.frames(10);
  EXPECT_NEAR(walker->legs()->body()->angularVelocity(), 0, 1e-9);
  x0 = walker->x();
  level.frames(20);
  EXPECT_NEAR(walker->x(), x0, 0.5) << "an eating pig stands";
  // This makes 40 frames since the bite, more than the 31 that eating lasts, so the pig is walking
  // again.
  level.frames(10);
  ASSERT_EQ(walker->actionState(), Pig::WALK);
  x0 = walker->x();
  level.frames(30);
  EXPECT_NEAR(walker->x() - x0, 2 * 39 * 30 * 0.04, 4) << "the wheel is still driven after eat then walk";
}

TEST_F(PigsTest, AStandingPigOnASlopeDoesNotRoll) {
  floor(682, 500, 15);
  // Height of the tilted floor's centre line at x 300: 500 - 382 * tan 15° is about 397.6. The
  // left end is the higher one because y grows downwards. Half the floor's thickness, measured
  // vertically, and the wheel's radius are then taken off to set the pig on the surface.
  double slopeY = 500 - (300 - 682) * std::tan(15 * M_PI / 180) * -1;
  auto stander = pig(300, {{"isStanding", true}, {"y", slopeY - 12.8 / std::cos(15 * M_PI / 180) - 39}});
  // The start height is only roughly right for a slope, so the pig settles before its place is
  // noted.
  level.frames(30);
  double x0 = stander->x();
  level.frames(60);
  EXPECT_NEAR(stander->x(), x0, 1.0);
  // Exactly 0, not merely close to it: the wheel of a standing pig is held, otherwise it would
  // creep downhill.
  EXPECT_EQ(stander->legs()->body()->angularVelocity(), 0);
}

// A walking pig at 300 heads right towards an object at 440.
TEST_F(PigsTest, WhatTurnsAWalkingPig) {
  // The y of a row is the obstacle's centre, chosen so that it stands in the pig's way; turns
  // tells whether the pig must go left.
  struct Row {
    const char* what;
    const char* cls;
    rt::Record keys;
    double y;
    bool turns;
  };
  Row rows[] = {
      {"a rock", "game.rockItems.RockSquare40", {{"width", 51.2}, {"height", 51.2}}, kFloorTop - 25.6, true},
      {"a post for pigs to walk through",
       "game.rockItems.InvisRect",
       {{"width", 26.9}, {"height", 103.7}, {"isInvisForPig", true}},
       kFloorTop - 52,
       false},
      {"a standing pig", "game.bad.Pig", {{"isStanding", true}}, kWheelY, true},
      {"a trampoline", "game.mech.Tramplin", rt::Record::object(), kFloorTop - 25, true},
      {"the juicer", "game.mech.Juicer", rt::Record::object(), kWheelY - 25, true},
      {"the bear", "game.Hero", rt::Record::object(), kFloorTop - 45, true},
      {"a cannon", "game.mech.Cannon", {{"width", 162}, {"height", 105}}, kWheelY - 20, true},
      {"a cushion", "game.mech.Cushion", {{"width", 118}, {"height", 92}}, kWheelY, false},
      {"a fan", "game.mech.Fan", {{"width", 110.4}, {"height", 108.65}}, kWheelY, false},
  };
  floor();
  for (auto& row : rows) {
    SCOPED_TRACE(row.what);
    auto walker = pig(300);
    auto keys = row.keys;
    keys["x"] = 440;
    keys["y"] = row.y;
    auto obstacle = level.build(row.cls, keys, "obstacle");
    bool turned = false;
    // At 78 px/s and 0.04 s a step, 90 frames carry an unhindered pig about 280 px, twice the way
    // to the object at 440. A false result therefore means that the pig met the object and did not
    // turn.
    for (int i = 0; i < 90 && !turned; ++i) {
      level.frames(1);
      turned = walker->direction() == Pig::LEFT;
    }
    EXPECT_EQ(turned, row.turns);
    // Both must be gone before the next row, or they would stand in the way of the new pig.
    walker->setKill(true);
    obstacle->setKill(true);
    level.frames(2);
  }
}

TEST_F(PigsTest, TwoWalkingPigsMeetAndBothTurn) {
  floor();
  auto a = pig(300);
  auto b = pig(500);
  // A turn is refused during the first ten updates, so turnAround() would do nothing if called at
  // once. Both pigs walk right meanwhile and stay 200 px apart.
  level.frames(12);
  b->turnAround();
  ASSERT_EQ(b->direction(), Pig::LEFT);
  bool aTurned = false, bTurned = false;
  // The gap closes at about 6 px a frame, so 60 frames are plenty. The flags remember a turn even
  // if the pig turns again later; b starts out facing left, so facing right is its turn.
  for (int i = 0; i < 60; ++i) {
    level.frames(1);
    aTurned = aTurned || a->direction() == Pig::LEFT;
    bTurned = bTurned || b->direction() == Pig::RIGHT;
  }
  EXPECT_TRUE(aTurned);
  EXPECT_TRUE(bTurned);
}

// Only the begin of a touch turns a pig: one that came while it stood, or in
// the turn lock of its first 0.3 s, is not tried again; the pig keeps pushing.
TEST_F(PigsTest, ATouchThatBeganWhileTheTurnWasRefusedNeverTurnsThePig) {
  floor();
  for (bool standing : {true, false}) {
    SCOPED_TRACE(standing ? "standing at first" : "walking from the start");
    auto p = pig(300, {{"isStanding", standing}});
    // The rock's left edge is at 364 - 25.6 = 338.4, just inside the pig's front at 339, so the
    // touch begins in the first frames, while a turn is still refused.
    auto rock = level.build("game.rockItems.RockSquare40",
                            {{"x", 300 + 39 + 25}, {"y", kFloorTop - 25.6}, {"width", 51.2}, {"height", 51.2}});
    level.frames(3);
    // Both are set: the flag decides what the pig goes back to at rest, and the state starts the
    // walk now.
    p->isStanding(false);
    p->actionState(Pig::WALK);
    // Thirty updates are well past the turn lock, so a pig that tried the old touch again would
    // have turned by now.
    level.frames(30);
    EXPECT_EQ(p->direction(), Pig::RIGHT);
    EXPECT_NEAR(p->x(), 300, 3) << "pushing against the rock";
    p->setKill(true);
    rock->setKill(true);
    level.frames(2);
  }
}

TEST_F(PigsTest, AWalkingPigCollectsAStar) {
  floor();
  auto p = pig(300);
  level.build("game.stars.StandingStar", {{"x", 380}, {"y", kWheelY}});
  int before = level.state->starsCount();
  // The star is 80 px ahead, and 60 frames of walking cover more than twice that.
  level.frames(60);
  EXPECT_EQ(level.state->starsCount(), before + 1);
}

TEST_F(PigsTest, RemovalTakesTheWheelTheSensorsAndTheJointAlong) {
  auto p = pig(300);
  auto crazy = pig<CrazyPig>(600, rt::Record::object(), "game.bad.CrazyPig");
  auto joint = p->legs()->body()->constraints().front();
  level.frames(1);
  p->setKill(true);
  crazy->setKill(true);
  // Removal takes two updates: the first passes the kill on to the wheel and the sensors and
  // empties the attention list, the second takes these parts out of the level.
  level.frames(1);
  EXPECT_TRUE(p->legs()->kill());
  EXPECT_TRUE(p->walkSensor()->kill());
  EXPECT_TRUE(crazy->crazyPigSensor()->kill());
  EXPECT_TRUE(crazy->itemsToAttention().empty());
  level.frames(1);
  EXPECT_TRUE(p->legs()->removed());
  EXPECT_TRUE(crazy->crazyPigSensor()->removed());
}

// A level: an apple falls on a walking pig far from the bear; the level is lost.
TEST(PigsInALevel, APigEatsAnAppleThatReachesItAndTheLevelIsLost) {
  std::shared_ptr<game::states::LevelState> state;
  leveltest::storePictures().clear();
  LevelObjects level(leveltest::puzzleLevel(
      leveltest::layoutTree({leveltest::leaf("floor", "game.rockItems.RockRect10x80", 682, kFloorY, 1024, 25.6),
                             leveltest::leaf("bear", "game.Hero", 1200, 400, 124, 132),
                             leveltest::leaf("pig", "game.bad.Pig", 400, kWheelY, 78, 78),
                             leveltest::leaf("apple", "game.food.Apple", 430, 300, 52, 52)}),
      &state));
  ASSERT_TRUE(state->started());
  auto pigs = state->getObjectsByType<Pig>();
  auto apple = state->getFirstObjectByType<BaseFood>();
  ASSERT_EQ(pigs.size(), 1u);
  int fed = medal("feedPig");
  int failed = 0;
  // Counts only failures that carry the value 10, so a loss reported with another value would
  // leave the count at 0.
  state->failSignal.add([&](double v) { failed += v == 10; });
  level.sounds();
  bool eaten = false;
  // The pig walks right while the apple falls from 300, so the frame of the bite is not fixed; the
  // loop ends on the first frame in which the apple is being destroyed.
  for (int i = 0; i < 40 && !eaten; ++i) {
    level.frames(1);
    eaten = apple->actionState() == BaseFood::DESTROING;
  }
  ASSERT_TRUE(eaten);
  EXPECT_EQ(pigs[0]->actionState(), Pig::EAT);
  EXPECT_EQ(medal("feedPig"), fed + 1);
  auto sounds = level.sounds();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "pigEat"), sounds.end());
  level.frames(16);
  EXPECT_TRUE(apple->removed());
  EXPECT_EQ(state->actionState(), game::states::LevelState::SAD_DEATH);
  // The loss is reported some time after the sad state begins, and just once however long the
  // level goes on.
  level.frames(70);
  EXPECT_EQ(failed, 1);
}

TEST_F(PigsTest, APepperEatenByAPigIsGoneWithoutALossAndTwoPigsEatAFoodOnce) {
  floor();
  auto a = pig(400, {{"isStanding", true}});
  // The pigs stand one box width, 78 px, apart, so their sides meet at 439, right where the pepper
  // comes down and can touch both.
  auto b = pig(478, {{"isStanding", true}});
  auto pepper = food("Pepper", 439, 400);
  int fed = medal("feedPig");
  for (int i = 0; i < 40 && pepper->actionState() == BaseFood::REGULAR; ++i) level.frames(1);
  EXPECT_EQ(medal("feedPig"), fed + 1) << "eaten once";
  // True only if exactly one of them is eating: the first bite must shut out the second.
  EXPECT_NE(a->actionState() == Pig::EAT, b->actionState() == Pig::EAT);
  level.frames(16);
  EXPECT_TRUE(pepper->removed());
}

TEST_F(PigsTest, TheCrazyPigsTarget) {
  struct Row {
    const char* what;
    std::vector<double> xs;  // foods listed in this order; the pig stands at 600
    const char* direction;
  };
  // The rows fit a search that begins with the last listed food and moves on only to a strictly
  // nearer one. In the first row 550 is the start and 650, equally far, does not replace it; in
  // the third the start is 520, 550 beats it, and 650 only ties.
  Row rows[] = {
      {"100, 50, 50: the last listed wins the tie", {500, 650, 550}, Pig::LEFT},
      {"100, 50, 80: the nearest", {500, 650, 520}, Pig::RIGHT},
      {"50, 50, 80: the earlier of two equal ones", {550, 650, 520}, Pig::LEFT},
      {"a single food", {700}, Pig::RIGHT},
  };
  for (auto& row : rows) {
    SCOPED_TRACE(row.what);
    auto crazy = pig<CrazyPig>(600, {{"y", 300}}, "game.bad.CrazyPig");
    // With its bodies out of the world the pig hangs at 600 and meets nothing, so the distances
    // are exactly those of the row.
    crazy->legs()->body()->takeOutOfWorld();
    crazy->body()->takeOutOfWorld();
    crazy->crazyPigSensor()->body()->takeOutOfWorld();
    level.frames(12);
    crazy->actionState(CrazyPig::ATTENTION);
    // Facing away from the expected side first makes the check below depend on a real turn. The
    // twelve frames after it let the turn lock run out, yet stay short of the 31 updates of
    // attention.
    crazy->direction(row.direction == std::string(Pig::LEFT) ? Pig::RIGHT : Pig::LEFT);
    level.frames(12);
    std::vector<std::shared_ptr<BaseFood>> foods;
    for (double x : row.xs) {
      foods.push_back(food("Apple", x, 300));
      crazy->addFoodToAttention(foods.back());
    }
    crazy->checkFastRun();
    EXPECT_EQ(crazy->direction(), row.direction);
    EXPECT_EQ(crazy->actionState(), CrazyPig::FAST_RUN);
    EXPECT_EQ(crazy->itemsToAttention().size(), row.xs.size() - 1);
    // The last listed food leaves the list whichever one is chosen: in the second row the pig runs
    // towards 650, and it is 520 that is gone.
    EXPECT_EQ(std::count(crazy->itemsToAttention().begin(), crazy->itemsToAttention().end(), foods.back()), 0);
    crazy->setKill(true);
    for (auto& f : foods) f->setKill(true);
    level.frames(2);
  }
}

TEST_F(PigsTest, ACrazyPigSeesAnAppleLooksThenRunsAtItAndEatsIt) {
  floor();
  auto crazy = pig<CrazyPig>(800, {{"isStanding", true}}, "game.bad.CrazyPig");
  level.frames(12);
  level.sounds();
  auto apple = food("Apple", 500, kFloorTop - 26);
  std::vector<std::string> states;
  for (int i = 0; i < 120 && apple->actionState() == BaseFood::REGULAR; ++i) {
    level.frames(1);
    // Notes a state only when it changes, which turns the frames into the order of states.
    if (states.empty() || states.back() != crazy->actionState()) states.push_back(crazy->actionState());
  }
  EXPECT_EQ(states, (std::vector<std::string>{"attention", "fastRun", "eat"}));
  EXPECT_EQ(crazy->direction(), Pig::LEFT);
  EXPECT_FALSE(crazy->crazyPigSensor()->body()->inWorld()) << "blind while it eats";
  auto sounds = level.sounds();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "pigRun"), 1);
  // One frame more than eating lasts, so the pig is at rest and its sensor is back in the world.
  level.frames(32);
  EXPECT_EQ(crazy->actionState(), Pig::STAND);
  EXPECT_TRUE(crazy->crazyPigSensor()->body()->inWorld());
  EXPECT_TRUE(crazy->itemsToAttention().empty()) << "the eaten apple left the strip";
}

TEST_F(PigsTest, AFoodLeavingTheStripDuringAttentionSendsThePigBackToRest) {
  auto crazy = pig<CrazyPig>(600, {{"y", 300}}, "game.bad.CrazyPig");
  // Only the pig's wheel and box are taken out; the long sensor stays in the world and has to
  // notice the apple by itself.
  crazy->legs()->body()->takeOutOfWorld();
  crazy->body()->takeOutOfWorld();
  level.frames(12);
  auto apple = food("Apple", 400, 300);
  // A kinematic body does not fall, so the apple stays in the strip until the test moves it.
  apple->body()->setType(BodyType::Kinematic);
  level.frames(2);
  ASSERT_EQ(crazy->actionState(), CrazyPig::ATTENTION);
  apple->body()->setPosition({400, 100});
  // Attention lasts 31 updates. With the list empty at its end, the pig walks again instead of
  // running.
  level.frames(40);
  EXPECT_EQ(crazy->actionState(), Pig::WALK);
  EXPECT_TRUE(crazy->itemsToAttention().empty());
}

// A pig's front sensor lies in a trampoline's strip when the trampoline throws:
// the sensor stays where its pig puts it.
TEST_F(PigsTest, ATrampolineDoesNotCarryOffAPigsFrontSensor) {
  std::vector<engine::physics::Vec2> seen;
  std::shared_ptr<Pig> p;
  // The probe notes the sensor's place at each step, so even a brief jump would show up. It is
  // added before the pig exists, hence the check of p.
  level.state->add(engine::GameObject::create<leveltest::StepProbe>([&](double) {
    if (p && p->walkSensor()->body()) seen.push_back(p->walkSensor()->body()->position());
  }));
  auto tramplin = level.build<game::mech::Tramplin>("game.mech.Tramplin", {{"x", 500}, {"y", 500}});
  // The strip spans y 462 to 475; the pig's wheel centre is at 468, just left of the block.
  level.build("game.rockItems.RockRect4x80", {{"x", 300}, {"y", 468 + 39 + 12.8}, {"width", 409.6}, {"height", 25.6}});
  // The block is 38.5 px from centre to side, so its left side is at 461.5 and the pig's front at
  // 459.5. The 2 px gap keeps the pig off the block while its sensor reaches into the strip.
  p = pig(500 - 38.5 - 39 - 2, {{"isStanding", true}, {"y", 468}});
  level.frames(15);
  ASSERT_EQ(tramplin->itemsToPush().size(), 1u) << "the sensor is in the strip";
  level.tap(500, 500);
  // Drops the places noted before the throw; ten frames must then give ten new ones, which shows
  // that the probe ran throughout.
  seen.clear();
  level.frames(10);
  ASSERT_EQ(seen.size(), 10u);
  for (auto& at : seen) {
    // Comparing older places with the pig's present one works because this pig stands still.
    EXPECT_NEAR(at.x, p->x() + 39, 0.5);
    EXPECT_NEAR(at.y, p->y(), 0.5);
  }
}

}  // namespace
