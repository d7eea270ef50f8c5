// Small calibration scenes run headless through the engine, each asserting the
// behaviour level play relies on.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Physics.h"
#include "engine/core/PhysicsObject.h"
#include "engine/core/State.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PulleyConstraint.h"
#include "engine/physics/Units.h"

using namespace engine;
using physics::BodyType;
using physics::Material;
using physics::Vec2;

namespace {

const Material kFood{0.9, 0.8, 0.8, 1};
const Material kPlank{0, 0.5, 0.5, 1};

// A headless game state with a physics world. The constructor adds the Physics component first,
// because world() reaches the world through it.
struct Scene {
  Scene() { state.add(std::make_shared<Physics>()); }
  physics::PhysicsWorld& world() { return state.physics()->world(); }
  // Adds the object to the state, then sets type and material on its body. The sensor flag goes to
  // the front shape only.
  std::shared_ptr<PhysicsObject> add(const std::string& name, rt::Record params, BodyType type,
                                     const Material& m, bool sensor = false) {
    auto o = GameObject::create<PhysicsObject>(name, std::move(params));
    state.add(o);
    o->body()->setType(type);
    o->body()->setMaterial(m);
    if (sensor) o->body()->shapes().front()->setSensor(true);
    return o;
  }
  // A dynamic ball flagged as a bullet; the tunnelling test overrides the flag case by case.
  std::shared_ptr<PhysicsObject> food(double x, double y, double r = 26) {
    auto f = add("food", {{"x", x}, {"y", y}, {"radius", r}}, BodyType::Dynamic, kFood);
    f->body()->setBullet(true);
    return f;
  }
  // One update of 0.04 s is one physics step, so a speed of 1400 px/s moves a body 56 px per
  // update.
  void run(int updates) {
    for (int i = 0; i < updates; ++i) state.update(0.04);
  }
  State state;
};

}  // namespace

TEST(Sandbox, FoodFallsAtOnceWhenThePlankUnderItIsRemoved) {
  Scene s;
  auto plank = s.add("plank", {{"x", 300}, {"y", 400}, {"width", 102.4}, {"height", 25.6}}, BodyType::Static, kPlank);
  auto apple = s.food(300, 300);
  s.run(100);
  double resting = apple->y();
  // The plank's top is at 400 - 12.8 = 387.2, and a ball of radius 26 on it has its centre at
  // 361.2.
  ASSERT_NEAR(resting, 400 - 12.8 - 26, 1.0) << "it rests on the plank";
  // The ball must be at rest here, so that the speed measured after the removal comes from that
  // one step of falling.
  ASSERT_LT(std::abs(apple->body()->velocity().y), 1.0);
  plank->setKill(true);
  s.run(1);  // the plank leaves before the step of the same update
  EXPECT_TRUE(plank->removed());
  EXPECT_GT(apple->body()->velocity().y, 20);
  EXPECT_GT(apple->y(), resting + 0.9);
}

TEST(Sandbox, UpwardSpeedReachesItsApex) {
  for (double speed : {400.0, 512.0, 750.0}) {
    SCOPED_TRACE(speed);
    Scene s;
    auto apple = s.food(300, 600);
    apple->body()->setVelocity({0, -speed});
    double top = apple->y();
    // y grows downwards, so a negative speed is a climb and the smallest y is the apex. The loop
    // stops once the ball no longer rises; 200 is just a bound.
    for (int i = 0; i < 200 && apple->body()->velocity().y < 0; ++i) {
      s.run(1);
      top = std::min(top, apple->y());
    }
    double g = s.world().gravity().y;
    // The fixed step loses about half a step of climb against the ideal v^2 / 2g.
    double ideal = speed * speed / (2 * g), stepLoss = speed * 0.04 / 2;
    EXPECT_NEAR(600 - top, ideal - stepLoss, 1.0);
  }
}

TEST(Sandbox, FastShotsDoNotTunnelThroughPlanks) {
  // `passes` is the expected outcome: only a loose plank hit by a ball without the bullet flag
  // lets it through.
  struct Case {
    const char* what;
    BodyType plankType;
    bool bullet;
    bool passes;
  } cases[] = {
      {"static plank", BodyType::Static, true, false},
      {"static plank, no bullet", BodyType::Static, false, false},
      {"loose plank", BodyType::Dynamic, true, false},
      {"loose plank, no bullet", BodyType::Dynamic, false, true},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s;
    s.world().setGravity({0, 0});
    auto plank = s.add("plank", {{"x", 500}, {"y", 300}, {"width", 25.6}, {"height", 102.4}}, c.plankType, kPlank);
    // Steps of 56 px that straddle the plank: 472 and 528 both miss it.
    auto apr = s.food(472 - 56 * 6, 300, 13);
    apr->body()->setBullet(c.bullet);
    apr->body()->setVelocity({1400, 0});
    s.run(30);
    // Compared with the plank's present position, not with 500, because a loose plank moves when
    // it is hit.
    EXPECT_EQ(apr->x() > plank->x(), c.passes);
  }
}

TEST(Sandbox, ShotRangeFollowsSpeedAndAngle) {
  Scene s;
  auto apple = s.food(0, 0);
  // Negative angles point up, since y grows downwards. At 45 degrees the sine in the ideal range
  // is 1, which leaves v^2 / g.
  double angle = physics::degToRad(-45), speed = 700;
  apple->body()->setVelocity(Vec2{speed, 0}.rotated(angle));
  Vec2 last = {apple->x(), apple->y()};
  // The ideal flight lasts 2 v sin(a) / g, well under 200 steps.
  int steps = 0;
  // The position is kept before each step, so when the loop ends `last` is at or above launch
  // height and `now` is below it.
  for (; steps < 200 && (apple->y() <= 0 || apple->body()->velocity().y < 0); ++steps) {
    last = {apple->x(), apple->y()};
    s.run(1);
  }
  ASSERT_LT(steps, 200) << "the shot never came down";
  Vec2 now{apple->x(), apple->y()};
  // Interpolates x to where the path crosses y = 0. With y at -10 before and 10 after the step,
  // for instance, that is halfway between the two x values.
  double range = last.x + (now.x - last.x) * (0 - last.y) / (now.y - last.y);
  double ideal = speed * speed * std::sin(2 * -angle) / s.world().gravity().y;
  EXPECT_NEAR(range, ideal, ideal * 0.05);
}

TEST(Sandbox, KinematicSensorMovedIntoAStaticBodyBeginsThenEnds) {
  Scene s;
  auto rock = s.add("rock", {{"x", 300}, {"y", 300}, {"width", 102.4}, {"height", 25.6}}, BodyType::Static, kPlank);
  auto sensor = s.add("walkSensor", {{"x", 150}, {"y", 300}, {"width", 10}, {"height", 10}}, BodyType::Kinematic,
                      kPlank, true);
  std::vector<std::string> notices;
  s.world().addBeginListener([&](const physics::Interaction& i) {
    notices.push_back("begin " + std::to_string(int(sensor->x())));
    EXPECT_EQ(i.first->owner().get(), rock.get());
    EXPECT_EQ(i.second->owner().get(), sensor.get());
  });
  s.world().addEndListener([&](const physics::Interaction&) {
    notices.push_back("end " + std::to_string(int(sensor->x())));
  });
  // The rock spans 248.8 to 351.2 and the sensor reaches 5 px to each side. At 200 it is still
  // outside, at 250, 300 and 350 it overlaps, and at 400 it is out again, hence one begin and one
  // end.
  for (double x : {200.0, 250.0, 300.0, 350.0, 400.0}) {
    sensor->setX(x);
    s.run(1);
  }
  EXPECT_EQ(notices, (std::vector<std::string>{"begin 250", "end 400"}));
}

TEST(Sandbox, AZoneTakenOutOfTheWorldEndsItsPairsAfterTheStep) {
  Scene s;
  auto zone = s.add("cushionSensor", {{"x", 300}, {"y", 300}, {"width", 192}, {"height", 92}}, BodyType::Static,
                    kPlank, true);
  // The balls span 254 to 306 and 314 to 366. Both lie inside the zone but do not touch each
  // other, so the only pairs are those with the zone.
  auto a = s.food(280, 300);
  auto b = s.food(340, 300);
  s.world().setGravity({0, 0});
  std::vector<std::string> notices;
  bool inHandler = false;
  s.world().addBeginListener([&](const physics::Interaction& i) {
    notices.push_back("begin");
    if (i.second->owner() == b) {
      // The flag is up just while the zone is being taken out, so an end told from inside that
      // call would fail the check in the end listener.
      inHandler = true;
      zone->body()->takeOutOfWorld();
      inHandler = false;
    }
  });
  s.world().addEndListener([&](const physics::Interaction&) {
    EXPECT_FALSE(inHandler) << "ends never arrive inside the call that caused them";
    notices.push_back("end");
  });
  s.run(1);
  // Both begins are told although a handler took the zone out during this update; the ends wait
  // for the next one.
  EXPECT_EQ(notices, (std::vector<std::string>{"begin", "begin"}));
  s.run(1);
  EXPECT_EQ(notices, (std::vector<std::string>{"begin", "begin", "end", "end"}));
}

TEST(Sandbox, PulleyBasketsLiftAndSlacken) {
  Scene s;
  auto wheelA = s.add("pulleyLink", {{"x", 400}, {"y", 60}, {"radius", 10}}, BodyType::Static, kPlank, true);
  auto wheelB = s.add("pulleyLink", {{"x", 900}, {"y", 60}, {"radius", 10}}, BodyType::Static, kPlank, true);
  auto left = s.add("rock", {{"x", 400}, {"y", 300}, {"width", 102.4}, {"height", 25.6}}, BodyType::Dynamic, kPlank);
  auto right = s.add("rock", {{"x", 900}, {"y", 400}, {"width", 102.4}, {"height", 25.6}}, BodyType::Dynamic, kPlank);
  // The planks hang 240 and 340 px below their wheels at y 60, so a rope of 580 starts out exactly
  // taut.
  double rope = 240 + 340;
  auto pulley = s.world().createPulley(left->body(), {}, wheelA->body(), wheelB->body(), right->body(), {}, rope);
  auto shelf = s.add("rock", {{"x", 900}, {"y", 500}, {"width", 204.8}, {"height", 25.6}}, BodyType::Static, kPlank);
  // Weigh the left side down: the right rises off nothing, the rope never lengthens.
  left->body()->setMaterial({0, 0.5, 0.5, 4});
  double longest = 0;
  for (int i = 0; i < 20; ++i) {
    s.run(1);
    // Sampled after every update, so a stretch that appears only for a moment counts too.
    longest = std::max(longest, pulley->currentLength());
  }
  EXPECT_LT(longest, rope + 1.0);
  EXPECT_GT(left->y(), 310);
  EXPECT_LT(right->y(), 390);
  // Toss the right side up: the rope goes slack and the left falls freely.
  right->body()->setVelocity({0, -600});
  s.run(2);
  EXPECT_TRUE(pulley->slack());
  EXPECT_LT(pulley->currentLength(), rope - 1.0);
  (void)shelf;
}

TEST(Sandbox, APinFindsItsBodiesByPointQuery) {
  Scene s;
  auto sensor = s.add("zone", {{"x", 300}, {"y", 300}, {"width", 20}, {"height", 20}}, BodyType::Static, kPlank, true);
  auto rock = s.add("rock", {{"x", 300}, {"y", 300}, {"width", 51.2}, {"height", 51.2}}, BodyType::Static, kPlank);
  auto plank = s.add("wood", {{"x", 350}, {"y", 300}, {"width", 102.4}, {"height", 25.6}}, BodyType::Dynamic, kPlank);
  Vec2 pin{305, 300};
  auto under = s.world().bodiesAt(pin);
  // All three bodies cover x 305, the sensor included, and come in the order they were added. The
  // indices used below rely on this.
  ASSERT_EQ(under, (std::vector<std::shared_ptr<physics::Body>>{sensor->body(), rock->body(), plank->body()}));
  // As a layout pin takes them: the last body listed, then the one before it.
  Vec2 onPlank = plank->body()->toLocal(pin);
  s.world().createPivot(under[2], under[1], pin);
  s.run(50);
  EXPECT_LT(distance(plank->body()->toWorld(onPlank), pin), 1.0);
  // The plank's centre is 45 px to the right of the pin, so its weight turns it in the positive
  // direction.
  EXPECT_GT(plank->rotation(), 10) << "the plank swings down about the pin";
  EXPECT_TRUE(s.world().bodiesAt({1000, 1000}).empty());
}
