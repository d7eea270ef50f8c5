/*
 * Checks the joints between bodies: pins, welds, soft pivots and a pulley. The tests join bodies
 * at world points, step the world and measure distances, angles and speeds. They also check that a
 * joint is listed by the bodies it connects, acts only while it is active and in the world, and
 * goes when one of them is destroyed. The pulley tests share one scene, a rope over two wheels
 * that may go slack but must not stretch.
 */
#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PulleyConstraint.h"

using namespace engine::physics;

namespace {

std::shared_ptr<Body> box(PhysicsWorld& w, BodyType t, Vec2 at, double wd = 40, double h = 40, double density = 1) {
  auto b = w.createBody(t, at);
  Material m;
  m.density = density;
  b->addBox(wd, h, {}, 0, m);
  return b;
}

void run(PhysicsWorld& w, int steps) {
  for (int i = 0; i < steps; ++i) w.step();
}

}  // namespace

TEST(Constraints, PinToTheWorldHoldsTheBodyAtThePoint) {
  PhysicsWorld w;
  auto b = box(w, BodyType::Dynamic, {100, 100}, 100, 20);
  auto pin = w.createPivot(b, w.staticBody(), Vec2{60, 100});
  run(w, 100);
  // The pin lies 40 px left of the body's centre at (100, 100), so the local point (-40, 0) must
  // stay on it while gravity turns the body.
  EXPECT_LT(distance(b->toWorld({-40, 0}), {60, 100}), 1.0);
  EXPECT_GT(b->angle(), 0.5) << "it swings down about the pin";
  EXPECT_EQ(b->constraints().front(), pin);
  EXPECT_EQ(w.staticBody()->constraints().front(), pin);
}

TEST(Constraints, PinnedAndWeldedBodiesPassThroughEachOther) {
  for (bool weld : {false, true}) {
    SCOPED_TRACE(weld ? "weld" : "pin");
    WorldSettings s;
    s.gravity = {0, 0};
    PhysicsWorld w(s);
    auto a = box(w, BodyType::Dynamic, {0, 0});
    // Two 40 px boxes with centres 10 px apart overlap deeply. Without gravity, a contact between
    // them is what would push them past the 0.5 limit.
    auto b = box(w, BodyType::Dynamic, {10, 0});
    b->setAngle(0.3);
    if (weld) w.createWeld(a, b, {5, 0});
    else w.createPivot(a, b, Vec2{5, 0});
    run(w, 20);
    EXPECT_LT(distance(a->position(), {0, 0}), 0.5) << "no contact pushes them apart";
    EXPECT_LT(distance(b->position(), {10, 0}), 0.5);
  }
}

TEST(Constraints, WeldKeepsItsPhaseUnderLoad) {
  PhysicsWorld w;
  auto arm = box(w, BodyType::Dynamic, {0, 0}, 100, 10);
  w.createPivot(arm, w.staticBody(), Vec2{-50, 0});
  // At density 5 the tip has mass 2 against the arm's 1, so the weld is under real load as the arm
  // swings down.
  auto tip = box(w, BodyType::Dynamic, {50, 0}, 20, 20, 5);
  // Turned before the weld is made, because the weld keeps the relative angle it finds at that
  // moment, here 0.5.
  tip->setAngle(0.5);
  w.createWeld(arm, tip, {50, 0});
  run(w, 80);
  EXPECT_NEAR(tip->angle() - arm->angle(), 0.5, 0.02);
  EXPECT_LT(distance(arm->toWorld({50, 0}), tip->position()), 1.0);
}

TEST(Constraints, SwitchedOffAndDestroyedBodiesLeaveNothingActing) {
  PhysicsWorld w;
  auto a = box(w, BodyType::Dynamic, {0, 0});
  auto b = box(w, BodyType::Dynamic, {0, 100});
  auto hang = w.createPivot(a, w.staticBody(), Vec2{0, 0});
  auto link = w.createPivot(a, b, Vec2{0, 50});
  EXPECT_EQ(a->constraints(), (std::vector<std::shared_ptr<Constraint>>{hang, link}));

  hang->setActive(false);
  run(w, 10);
  EXPECT_GT(a->position().y, 5) << "a switched-off pin holds nothing";
  // Inactive is not the same as removed: the pin stays in the world and in the body's list, ready
  // to be switched on again.
  EXPECT_TRUE(hang->inWorld());
  EXPECT_EQ(a->constraints().size(), 2u);

  // The link goes with b and leaves a's list too. The test's own pointer keeps the object
  // readable, but it can no longer engage.
  w.destroyBody(b);
  EXPECT_FALSE(link->inWorld());
  EXPECT_FALSE(link->engaged());
  EXPECT_EQ(a->constraints(), (std::vector<std::shared_ptr<Constraint>>{hang}));
  link->setActive(true);  // nothing to engage any more
  EXPECT_FALSE(link->engaged());
  // Switched on again first, so that destroying a has to release a pin that is acting.
  hang->setActive(true);
  w.destroyBody(a);
  EXPECT_FALSE(hang->engaged());
  EXPECT_TRUE(w.staticBody()->constraints().empty());
  run(w, 5);
}

TEST(Constraints, SoftPivotPullsTheBodiesTogether) {
  WorldSettings s;
  s.gravity = {0, 0};
  PhysicsWorld w(s);
  auto a = box(w, BodyType::Dynamic, {0, 0}, 20, 20);
  auto b = box(w, BodyType::Dynamic, {30, 0}, 20, 20);
  w.createSoftPivot(a, b, {10, 0}, 4, 1);
  b->setPosition({60, 0});  // stretch the spring by 30 px
  run(w, 50);
  // The joint was made at (10, 0) while b stood at 30, which is b's local (-20, 0); the gap
  // between the two anchors starts at 30 and must close below 2.
  EXPECT_LT(distance(a->toWorld({10, 0}), b->toWorld({-20, 0})), 2.0);
}

namespace {

struct PulleyScene {
  explicit PulleyScene(Vec2 gravity, double leftDensity = 1, double rightDensity = 1) {
    WorldSettings s;
    s.gravity = gravity;
    world = std::make_unique<PhysicsWorld>(s);
    wheelA = box(*world, BodyType::Static, {100, 0}, 20, 20);
    wheelB = box(*world, BodyType::Static, {300, 0}, 20, 20);
    // As sensors the wheels only mark where the rope turns; a body pulled up to one does not
    // collide with it.
    for (auto& wheel : {wheelA, wheelB}) wheel->shapes().front()->setSensor(true);
    left = box(*world, BodyType::Dynamic, {100, 200}, 40, 40, leftDensity);
    right = box(*world, BodyType::Dynamic, {300, 200}, 40, 40, rightDensity);
    // Each body hangs 200 px below its wheel, so 400 is exactly the rope in use and the pulley
    // starts out taut.
    pulley = world->createPulley(left, {}, wheelA, wheelB, right, {}, 400);
  }
  std::unique_ptr<PhysicsWorld> world;
  std::shared_ptr<Body> wheelA, wheelB, left, right;
  std::shared_ptr<PulleyConstraint> pulley;
};

}  // namespace

TEST(Constraints, TautPulleyNeverLengthens) {
  PulleyScene p({0, 600}, 3, 1);
  double longest = 0;
  for (int i = 0; i < 40; ++i) {
    p.world->step();
    // The maximum over all steps is kept, so a brief stretch counts even if the rope recovers
    // later.
    longest = std::max(longest, p.pulley->currentLength());
  }
  EXPECT_GT(p.left->position().y, 230) << "the heavier side sinks";
  EXPECT_LT(p.right->position().y, 170) << "and pulls the lighter one up";
  EXPECT_LT(longest, 401.0);
}

TEST(Constraints, SlackPulleyNeverPushesAndTightensAgain) {
  PulleyScene p({0, 0});
  p.left->setVelocity({0, -100});
  p.right->setVelocity({0, -50});
  for (int i = 0; i < 10; ++i) p.world->step();
  EXPECT_TRUE(p.pulley->slack());
  EXPECT_NEAR(p.left->velocity().y, -100, 0.01) << "a slack rope exerts no force";
  EXPECT_NEAR(p.right->velocity().y, -50, 0.01);
  // Ten steps last 0.4 s: the left body rises 40 px and the right one 20, which leaves 60 px of
  // slack.
  EXPECT_NEAR(p.pulley->currentLength(), 400 - 60, 0.5);

  p.world->setGravity({0, 600});
  double longest = 0;
  // 2.4 s of gravity, long enough for the bodies to use up the slack and pull the rope tight.
  for (int i = 0; i < 60; ++i) {
    p.world->step();
    longest = std::max(longest, p.pulley->currentLength());
  }
  EXPECT_FALSE(p.pulley->slack());
  EXPECT_LT(longest, 402.0) << "the rope catches the fall";
  EXPECT_NEAR(p.left->velocity().y, -p.right->velocity().y, 1) << "one side rises as the other sinks";
}

TEST(Constraints, PulleyGoesWithEitherHookBody) {
  PulleyScene p({0, 600});
  // Only a hook body is destroyed, yet the pulley must also vanish from the lists of the other
  // body and the wheel.
  p.world->destroyBody(p.right);
  EXPECT_FALSE(p.pulley->inWorld());
  EXPECT_TRUE(p.left->constraints().empty());
  EXPECT_TRUE(p.wheelA->constraints().empty());
  for (int i = 0; i < 5; ++i) p.world->step();
  // Equal weights would stay balanced near 200 if the rope still held; 0.2 s of free fall under
  // 600 px/s² gives about 12 px.
  EXPECT_GT(p.left->position().y, 205) << "the left side falls free";
}
