// The cushion, the trampoline, the fan and the juicer in a level: taps on
// their touch areas, what their zones list, the pushes, and the timers of the
// mechanisms, the juicer and the cannon in updates.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "game/Hero.h"
#include "game/LayoutLevel.h"
#include "game/food/BaseFood.h"
#include "game/mech/Cannon.h"
#include "game/mech/CannonGun.h"
#include "game/mech/CannonRack.h"
#include "game/mech/Cushion.h"
#include "game/mech/CushionSensor.h"
#include "game/mech/Fan.h"
#include "game/mech/FanSensor.h"
#include "game/mech/Juicer.h"
#include "game/mech/Tramplin.h"
#include "game/mech/TramplinSensor.h"

namespace {

using game::food::BaseFood;
using game::mech::Cannon;
using game::mech::Cushion;
using game::mech::Fan;
using game::mech::Juicer;
using game::mech::Tramplin;
using leveltest::LevelObjects;

int medal(const std::string& key) {
  return GameQor::instance()->player().achievementsData[key]["currentCount"].get<int>();
}

// Gives the level a state without gravity, so a body's velocity changes through the pushes under
// test and can be compared with exact numbers.
LevelObjects::StateMaker weightless() {
  return [](const rt::ContainerPtr& c) { return std::make_shared<leveltest::DivingTestState>(c); };
}

// Fixture for the mechanisms. The probe it adds to the level reports the step of each update, and
// the tests work out the expected pushes from that dt instead of a fixed number.
class MechanismsTest : public ::testing::Test {
 public:
  static void SetUpTestSuite() { leveltest::storePictures().clear(); }

  // Without a maker the level uses its default state, which has gravity. The probe's callback
  // writes into this fixture, which owns the level that holds the probe.
  explicit MechanismsTest(LevelObjects::StateMaker maker = nullptr) : level(std::move(maker)) {
    level.state->add(engine::GameObject::create<leveltest::StepProbe>([this](double d) { dt = d; }));
  }
  std::shared_ptr<BaseFood> food(const char* cls, double x, double y) {
    return level.build<BaseFood>(std::string("game.food.") + cls, {{"x", x}, {"y", y}});
  }

  LevelObjects level;
  // Zero until the first frame has run, so expected values must be computed after it.
  double dt = 0;
};

// gtest creates fixtures without arguments, so the choice of state needs a class of its own.
class WeightlessMechanismsTest : public MechanismsTest {
 protected:
  WeightlessMechanismsTest() : MechanismsTest(weightless()) {}
};

// Two foods of different mass in the blow zone for the whole blow.
TEST_F(WeightlessMechanismsTest, TheCushionsBlow) {
  // Both directions run in the same level at the same spot, which is why the objects are removed
  // at the end of each pass.
  for (bool inverted : {false, true}) {
    SCOPED_TRACE(inverted ? "inverted" : "to the right");
    // Mirrors both the places of the foods and the sign of the expected push.
    double side = inverted ? -1 : 1;
    auto cushion = level.build<Cushion>(
        "game.mech.Cushion", {{"x", 300}, {"y", 300}, {"width", 118}, {"height", 92}, {"inverted", inverted}});
    EXPECT_EQ(cushion->group(), 3u);
    EXPECT_EQ(cushion->touchArea()->group(), 4u);
    EXPECT_EQ(cushion->inverted(), inverted) << "the view is mirrored exactly when inverted";
    auto apple = food("Apple", 300 + side * 80, 280);
    auto coconut = food("Coconut", 300 + side * 120, 320);
    level.frames(3);
    // The blow zone is outside the world until a tap, so the foods standing in it are not listed
    // yet.
    EXPECT_FALSE(cushion->cushionSensor()->body()->inWorld());
    EXPECT_TRUE(cushion->itemsToPush().empty());
    level.sounds();
    level.tap(300, 300);
    EXPECT_EQ(level.sounds(), std::vector<std::string>{"Cushion"});
    std::vector<double> appleGains, coconutGains;
    std::vector<std::string> states;
    // Ten frames are more than the blow lasts, and a gain is recorded only when the velocity
    // changed, so the size of each list is the number of pushes.
    for (int i = 0; i < 10; ++i) {
      double a = apple->body()->velocity().x, c = coconut->body()->velocity().x;
      // Had this tap started the blow again, there would be more than seven pushes and a second
      // sound.
      if (i == 3) level.tap(300, 300);  // ignored while it blows
      level.frames(1);
      if (apple->body()->velocity().x != a) appleGains.push_back(apple->body()->velocity().x - a);
      if (coconut->body()->velocity().x != c) coconutGains.push_back(coconut->body()->velocity().x - c);
      states.push_back(cushion->actionState());
    }
    ASSERT_EQ(appleGains.size(), 7u);
    ASSERT_EQ(coconutGains.size(), 7u);
    // states[i] is the state after update i + 1: still active after the sixth, back to regular
    // after the seventh.
    EXPECT_EQ(states[5], Cushion::ACTIVE);
    EXPECT_EQ(states[6], Cushion::REGULAR) << "the seventh push comes in the update that ends the blow";
    for (int i = 0; i < 7; ++i) {
      // Gain times mass is the impulse, and it is the same for both foods: 1280 * dt, or 51.2 with
      // a step of 0.04 s. The heavier coconut therefore gains less speed.
      EXPECT_NEAR(appleGains[i] * apple->body()->mass(), side * 1280 * dt, 1e-4);
      EXPECT_NEAR(coconutGains[i] * coconut->body()->mass(), side * 1280 * dt, 1e-4);
    }
    EXPECT_TRUE(cushion->itemsToPush().empty()) << "the zone left the world and its list emptied";
    EXPECT_EQ(level.sounds(), std::vector<std::string>{});
    level.tap(300, 300);
    EXPECT_EQ(cushion->actionState(), Cushion::ACTIVE) << "tapped again after the blow, it blows again";
    // The last tap left the cushion blowing, so it must be gone before the next pass places new
    // foods here.
    for (auto& o : std::vector<engine::GameObjectPtr>{cushion, apple, coconut}) o->setKill(true);
    // Marked objects leave during updates, not at setKill().
    level.frames(10);
  }
}

TEST_F(WeightlessMechanismsTest, StarsAndPlatformsInAZoneAreNeverListed) {
  auto cushion = level.build<Cushion>("game.mech.Cushion", {{"x", 300}, {"y", 300}, {"width", 118}, {"height", 92}});
  // The star, the plank and the apple all stand on the side the cushion blows to, so the single
  // entry comes from sorting them by kind and not from their places.
  level.build("game.stars.StandingStar", {{"x", 380}, {"y", 300}});
  level.build("game.woodItems.WoodSquare40",
              {{"x", 420}, {"y", 300}, {"width", 51.2}, {"height", 51.2}, {"isDynamic", true}});
  auto apple = food("Apple", 350, 300);
  level.frames(1);
  level.tap(300, 300);
  level.frames(1);
  ASSERT_EQ(cushion->itemsToPush().size(), 1u);
  EXPECT_EQ(cushion->itemsToPush().front(), apple);
}

// k falls from 1 at the fan's centre to 0 at 220 px; the push grows with the
// area, so foods of one density gain the same speed.
TEST_F(WeightlessMechanismsTest, TheFansPush) {
  // Emptied before the fan is built, because a fan with isTurnOn plays its sound without waiting
  // for a frame.
  level.sounds();
  auto fan = level.build<Fan>("game.mech.Fan",
                              {{"x", 300}, {"y", 300}, {"width", 110.4}, {"height", 108.65}, {"isTurnOn", true}});
  EXPECT_EQ(level.sounds(), std::vector<std::string>{"Fan"}) << "on from the level's start";
  EXPECT_EQ(fan->touchArea()->group(), 4u);
  auto centre = food("Apple", 300, 300);
  auto halfway = food("Apple", 410, 280);
  auto big = food("Coconut", 410, 320);
  // 232 px from the centre, where the formula would give a k of about -0.05. The push must be zero
  // there and not turn into a pull.
  auto beyond = food("Apr", 300 + 220 + 12, 300);
  level.frames(1);
  // Both foods are 110 px along and 20 px across from the centre, a distance of 111.8 px, so k is
  // about 0.49.
  double halfK = (220 - std::hypot(110, 20)) / 220;
  EXPECT_NEAR(centre->body()->velocity().x, 1280 * dt, 1e-4);
  EXPECT_NEAR(halfway->body()->velocity().x, 1280 * dt * halfK, 1e-4);
  EXPECT_NEAR(big->body()->velocity().x, 1280 * dt * halfK, 1e-4) << "the same speed for the same density";
  EXPECT_EQ(beyond->body()->velocity().x, 0);
  EXPECT_NEAR(centre->body()->velocity().y, 0, 1e-9);

  level.tap(300, 300);
  EXPECT_EQ(fan->actionState(), Fan::REGULAR);
  EXPECT_EQ(level.sounds(), std::vector<std::string>{}) << "stopping plays nothing";
  // Nothing else changes a velocity in the weightless level, so it must stay exactly the same
  // while the fan is off.
  double v = centre->body()->velocity().x;
  level.frames(3);
  EXPECT_EQ(centre->body()->velocity().x, v);
  EXPECT_TRUE(fan->itemsToPush().empty());
}

TEST_F(WeightlessMechanismsTest, ATurnedFanSwitchedOnByATapBlowsAlongItsRotation) {
  auto fan = level.build<Fan>("game.mech.Fan",
                              {{"x", 300}, {"y", 400}, {"width", 110.4}, {"height", 108.65}, {"rotation", -90}});
  // Both foods are 100 px from the fan, one above it and one to its right. Turned by -90 degrees
  // it reaches the first; unturned it would have reached the second.
  auto above = food("Apple", 300, 300);
  auto right = food("Apple", 400, 400);
  level.frames(2);
  EXPECT_EQ(above->body()->velocity().y, 0) << "off until tapped";
  level.sounds();
  level.tap(300, 400);
  EXPECT_EQ(level.sounds(), std::vector<std::string>{"Fan"});
  level.frames(1);
  // At 100 px, k is (220 - 100) / 220, or 120 / 220.
  EXPECT_NEAR(above->body()->velocity().y, -1280 * dt * (120.0 / 220), 1e-4) << "at -90 degrees it blows up";
  EXPECT_NEAR(above->body()->velocity().x, 0, 1e-4);
  EXPECT_EQ(right->body()->velocity().x, 0) << "the zone turned with the fan";
  EXPECT_EQ(fan->itemsToPush().size(), 1u);
}

TEST_F(MechanismsTest, TheTrampolineThrowsWhatLiesOnIt) {
  // The floor's top face is at 537.8 - 12.8 = 525.
  level.build("game.rockItems.RockRect10x80", {{"x", 682}, {"y", 537.8}, {"width", 1024}, {"height", 25.6}});
  auto tramplin =
      level.build<Tramplin>("game.mech.Tramplin", {{"x", 500}, {"y", 500}, {"width", 10}, {"pushPower", 540}});
  EXPECT_EQ(tramplin->body()->type(), engine::physics::BodyType::Static);
  level.build<Tramplin>("game.mech.Tramplin", {{"x", 800}, {"y", 500}, {"pushPower", 540}});
  auto bear = level.build<game::Hero>("game.Hero", {{"x", 800}, {"y", 380}, {"isDynamic", true}});
  auto apple = food("Apple", 470, 440);
  // Lies on the floor at 525 with a radius of 26, its centre 27 px out from the trampoline's side.
  // The side is 38.5 px from the middle, although the record above gives a width of 10.
  auto beside = food("Apple", 500 - 38.5 - 27, 525 - 26);
  // Time for the apple and the bear to fall and come to rest.
  level.frames(40);
  // The trampoline's top face is at 475. The throw needs the apple lying on it, so the test stops
  // here if it is not.
  ASSERT_NEAR(apple->y(), 475 - 26, 1);
  int medals = medal("bearOnTramplin");
  level.sounds();
  level.tap(500, 500);
  // Checked without a frame in between: the tap itself sets the velocity, and gravity has not yet
  // changed it.
  EXPECT_NEAR(apple->body()->velocity().y, -540, 1e-3);
  EXPECT_NEAR(bear->body()->velocity().y, 0, 1e-3) << "the bear lies on the other trampoline";
  EXPECT_NEAR(beside->body()->velocity().y, 0, 1e-6) << "touching the side below the top face";
  EXPECT_EQ(level.sounds(), std::vector<std::string>{"Tramplin"});
  // Throwing food alone does not count towards the medal.
  EXPECT_EQ(medal("bearOnTramplin"), medals);
  level.tap(800, 500);
  EXPECT_NEAR(bear->body()->velocity().y, -540, 1e-3);
  EXPECT_EQ(medal("bearOnTramplin"), medals + 1);
  level.sounds();
  // One update later the trampoline is still in its active state, which lasts seven. Unlike the
  // cushion, it does not ignore a tap during that time.
  level.frames(1);
  level.tap(800, 500);
  EXPECT_EQ(medal("bearOnTramplin"), medals + 2) << "every tap throws again";
  EXPECT_EQ(level.sounds(), std::vector<std::string>{"Tramplin"});
  level.frames(10);
  EXPECT_LT(apple->y(), 400);
}

// Each timer subtracts the fixed step once an update and ends below zero.
TEST_F(MechanismsTest, TimersInUpdates) {
  // One mechanism with a timed state: start brings it into that state and returns a function that
  // reads it, so one loop can watch four different classes.
  struct Row {
    const char* what;
    std::function<std::function<std::string()>(MechanismsTest&)> start;  // gives the state to watch
    std::string state;
    // Updates until the state has changed. With a step of 0.04 s, 7 updates are 0.28 s and 31 are
    // 1.24 s.
    int updates;
  };
  Row rows[] = {
      {"cushion blow",
       [](MechanismsTest& t) {
         auto c = t.level.build<Cushion>("game.mech.Cushion", {{"x", 200}, {"y", 200}, {"height", 92}});
         t.level.frames(1);
         t.level.tap(200, 200);
         // The captured shared pointer keeps the mechanism alive for as long as the loop reads its
         // state.
         return std::function<std::string()>([c] { return c->actionState(); });
       },
       Cushion::ACTIVE, 7},
      {"trampoline",
       [](MechanismsTest& t) {
         auto c = t.level.build<Tramplin>("game.mech.Tramplin", {{"x", 200}, {"y", 200}});
         t.level.frames(1);
         t.level.tap(200, 200);
         return std::function<std::string()>([c] { return c->actionState(); });
       },
       Tramplin::ACTIVE, 7},
      {"juicer",
       [](MechanismsTest& t) {
         auto j = t.level.build<Juicer>("game.mech.Juicer", {{"x", 200}, {"y", 200}});
         auto f = t.food("Apple", 600, 100);
         // Outside the world the apple cannot fall or touch anything while the updates are
         // counted.
         f->body()->takeOutOfWorld();
         j->juice(f);
         return std::function<std::string()>([j] { return j->actionState(); });
       },
       Juicer::JUICE, 31},
      {"cannon before the shot",
       [](MechanismsTest& t) {
         auto c = t.level.build<Cannon>("game.mech.Cannon", {{"x", 200}, {"y", 200}, {"width", 162}, {"height", 105}});
         // Handed over directly, so no update is spent on the fall onto the rack.
         c->charge(t.food("Apple", 600, 100));
         c->makeShot();
         return std::function<std::string()>([c] { return c->actionState; });
       },
       Cannon::PRE_SHOOT_STATE, 7},
      {"cannon after the shot",
       [](MechanismsTest& t) {
         auto c = t.level.build<Cannon>("game.mech.Cannon", {{"x", 200}, {"y", 200}, {"width", 162}, {"height", 105}});
         c->charge(t.food("Apple", 600, 100));
         // Set directly, without the wait before the shot, so the second timer is counted alone.
         c->setActionState(Cannon::SHOOT_STATE);
         return std::function<std::string()>([c] { return c->actionState; });
       },
       Cannon::SHOOT_STATE, 7},
  };
  for (auto& row : rows) {
    SCOPED_TRACE(row.what);
    auto state = row.start(*this);
    // A state that was never entered gives 0 and one that never ends gives 100, so both fail the
    // comparison.
    int updates = 0;
    while (state() == row.state && updates < 100) level.frames(1), ++updates;
    EXPECT_EQ(updates, row.updates);
    // The probe and the physics object have to survive, since the rows that follow run in the same
    // level.
    for (auto& o : level.state->objects())
      if (!std::dynamic_pointer_cast<leveltest::StepProbe>(o) && !std::dynamic_pointer_cast<engine::Physics>(o))
        o->setKill(true);
    // Two frames, because the parts of a mechanism are marked while it is being removed and go
    // themselves in the next update.
    level.frames(2);
  }
}

TEST_F(MechanismsTest, RemovalTakesZonesAndTouchAreasAlong) {
  auto cushion = level.build<Cushion>("game.mech.Cushion", {{"x", 200}, {"y", 200}, {"height", 92}});
  auto tramplin = level.build<Tramplin>("game.mech.Tramplin", {{"x", 400}, {"y", 200}});
  auto fan = level.build<Fan>("game.mech.Fan", {{"x", 600}, {"y", 200}, {"height", 108.65}, {"isTurnOn", true}});
  auto cannon = level.build<Cannon>("game.mech.Cannon", {{"x", 900}, {"y", 200}, {"width", 162}, {"height", 105}});
  auto apple = food("Apple", 1200, 100);
  // Charged, so the removal also has to deal with a food that is held by the cannon and has no
  // body in the world.
  cannon->charge(apple);
  level.frames(1);
  // Only the four mechanisms are marked; what becomes of their zones, touch areas, parts and the
  // held apple is up to them.
  for (auto& o : std::vector<engine::GameObjectPtr>{cushion, tramplin, fan, cannon}) o->setKill(true);
  level.frames(1);
  // After this frame the parts are marked and still in the level; the next frame takes them out.
  EXPECT_TRUE(cushion->cushionSensor()->kill() && cushion->touchArea()->kill());
  EXPECT_TRUE(tramplin->tramplinSensor()->kill() && tramplin->touchArea()->kill());
  EXPECT_TRUE(fan->fanSensor()->kill() && fan->touchArea()->kill());
  EXPECT_TRUE(cannon->gun()->kill() && cannon->rack()->kill());
  EXPECT_TRUE(apple->kill()) << "the food the cannon held goes with it";
  EXPECT_TRUE(fan->itemsToPush().empty());
  level.frames(1);
  // A touch area left with a listener could still call into a mechanism that is gone.
  EXPECT_EQ(cushion->touchArea()->touchSignal.numListeners(), 0u);
  EXPECT_TRUE(cannon->rack()->removed());
}

// A level: an apple falls into the juicer far from the bear and is lost.
TEST(JuicerInALevel, TheJuicerDestroysFoodAndTheLevelIsLost) {
  // Filled in while the level is being constructed. Declared before the level, it is destroyed
  // after it.
  std::shared_ptr<game::states::LevelState> state;
  leveltest::storePictures().clear();
  LevelObjects level(leveltest::puzzleLevel(
      leveltest::layoutTree({leveltest::leaf("bear", "game.Hero", 1200, 400, 124, 132),
                             leveltest::leaf("juicer", "game.mech.Juicer", 600, 500, 70, 45),
                             leveltest::leaf("upside", "game.mech.Juicer", 900, 500, 70, 45, 180),
                             leveltest::leaf("apple", "game.food.Apple", 600, 300, 52, 52)}),
      &state));
  ASSERT_TRUE(state->started());
  auto juicers = state->getObjectsByType<Juicer>();
  // The juicers come in the order of the layout: the upright one at x 600 first, the turned one at
  // 900 second.
  ASSERT_EQ(juicers.size(), 2u);
  EXPECT_NEAR(juicers[1]->body()->toWorld({0, 0}).y, 500, 1e-6);
  // The mean of the corners is the box's centre. Turned by 180 degrees it lies 25 px above the
  // point at y 500, so on an upright juicer it lies 25 px below.
  auto box = juicers[1]->body()->shapes().front()->vertices();
  double centreY = 0;
  for (auto v : box) centreY += juicers[1]->body()->toWorld(v).y / box.size();
  EXPECT_NEAR(centreY, 475, 1e-3) << "turned upside down, the box lies above its point";
  auto apple = state->getFirstObjectByType<BaseFood>();
  // Drops the sounds of the level's start.
  level.sounds();
  // Stops at the first update in which the apple is no longer regular, or after 40 if it misses
  // the juicer.
  for (int i = 0; i < 40 && apple->actionState() == BaseFood::REGULAR; ++i) level.frames(1);
  ASSERT_EQ(apple->actionState(), BaseFood::DESTROING);
  EXPECT_EQ(juicers[0]->actionState(), Juicer::JUICE);
  auto sounds = level.sounds();
  // Searched for anywhere in the list, since other sounds may play during the fall.
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Juicer"), sounds.end());
  level.frames(16);
  EXPECT_TRUE(apple->removed());
  EXPECT_NEAR(apple->x(), 600, 1);
  // The bear is 600 px away and the only food is gone, which ends the level as lost.
  EXPECT_EQ(state->actionState(), game::states::LevelState::SAD_DEATH);
}

}  // namespace
