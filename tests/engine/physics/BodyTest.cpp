/*
 * Checks bodies and their shapes in pixel units: mass, motion, polygon splitting, recentring,
 * locked rotation, point queries and repeatability. Each test builds its own world, steps it where
 * motion matters and compares the outcome with values worked out by hand. A step without arguments
 * lasts 0.04 s, which the expected distances and angles rely on, and y grows downwards.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/ConvexSplit.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Units.h"

using namespace engine::physics;

TEST(Bodies, MassIsDensityTimesAreaOverAThousand) {
  struct Case {
    const char* name;
    double density;
    double expected;
    std::function<void(Body&, const Material&)> add;
  } cases[] = {
      {"box 100 x 50", 2, 10, [](Body& b, const Material& m) { b.addBox(100, 50, {}, 0, m); }},
      {"circle r 20", 1, kPi * 400 / 1000, [](Body& b, const Material& m) { b.addCircle(20, {}, m); }},
      {"two boxes", 0.5, 0.5 * 2 * 400 / 1000,
       [](Body& b, const Material& m) {
         b.addBox(20, 20, {}, 0, m);
         b.addBox(20, 20, {30, 0}, 0, m);
       }},
  };
  for (auto& c : cases) {
    PhysicsWorld w;
    auto b = w.createBody(BodyType::Dynamic);
    Material m;
    m.density = c.density;
    c.add(*b, m);
    // For the first box 2 * 5000 / 1000 = 10. The tolerance is relative because the expected
    // masses run from 0.4 to 10.
    EXPECT_NEAR(b->mass(), c.expected, c.expected * 1e-4) << c.name;
  }
}

TEST(Bodies, GameImpulsesAndVelocitiesAreInPixels) {
  WorldSettings s;
  s.gravity = {0, 0};
  PhysicsWorld w(s);
  auto b = w.createBody(BodyType::Dynamic);
  b->addBox(100, 10);  // mass 1
  // On mass 1 an impulse of 50 becomes a speed of 50 px/s, so any unit conversion left out would
  // show directly.
  b->applyImpulseAtCentre({50, 0});
  EXPECT_NEAR(b->velocity().x, 50, 1e-3);
  w.step();
  EXPECT_NEAR(b->position().x, 2, 1e-3) << "50 px/s for 0.04 s";
}

TEST(Bodies, LongPolygonsAreSplitIntoConvexPiecesOfAtMostEight) {
  std::vector<Vec2> twelveGon, lShape{{0, 0}, {60, 0}, {60, 20}, {20, 20}, {20, 60}, {0, 60}};
  for (int i = 0; i < 12; ++i) twelveGon.push_back(Vec2{50, 0}.rotated(2 * kPi * i / 12));
  PhysicsWorld w;
  auto b = w.createBody(BodyType::Static);
  auto round = b->addPolygon(twelveGon);
  ASSERT_TRUE(round);
  // Twelve corners exceed the limit of eight, so one piece cannot do; the pieces' areas must still
  // add up to the whole polygon.
  EXPECT_GE(round->pieces().size(), 2u);
  for (auto& piece : round->pieces()) EXPECT_LE(piece.size(), 8u);
  EXPECT_NEAR(round->area(), std::abs(signedArea(twelveGon)), 1e-6);

  auto other = w.createBody(BodyType::Static, {200, 0});
  auto l = other->addPolygon(lShape);
  ASSERT_TRUE(l);
  EXPECT_NEAR(l->area(), 60 * 20 + 20 * 40, 1e-6);
  // With the body at x 200 this is the local point (40, 40), beyond both arms; (210, 50) is local
  // (10, 50), inside the upright one.
  EXPECT_EQ(w.bodiesAt({240, 40}).size(), 0u) << "the notch of the L is empty";
  EXPECT_EQ(w.bodiesAt({210, 50}).size(), 1u);
  EXPECT_EQ(w.bodiesAt({-45, 5}).size(), 1u);

  EXPECT_FALSE(b->addPolygon({{0, 0}, {10, 0}, {20, 0}})) << "no area, no shape";
}

TEST(Bodies, ShapesMoveSoThatTheCentreOfMassIsTheOrigin) {
  PhysicsWorld w;
  auto b = w.createBody(BodyType::Kinematic, {100, 100});
  b->addBox(40, 20, {20, 10});  // centroid (20, 10)
  b->addBox(40, 20, {60, 10});  // centroid (60, 10)
  // Equal areas put the centre of mass midway between the centroids, at (40, 10), and the shapes
  // move by its negative.
  Vec2 shift = b->centreShapesOnMass();
  EXPECT_NEAR(shift.x, -40, 1e-3);
  EXPECT_NEAR(shift.y, -10, 1e-3);
  EXPECT_EQ(b->position(), (Vec2{100, 100})) << "the body itself stays";
  // Together the boxes now span 60 to 140 by 90 to 110: two points lie just inside opposite
  // corners, the third just outside.
  EXPECT_EQ(w.bodiesAt({61, 91}).size(), 1u);
  EXPECT_EQ(w.bodiesAt({139, 109}).size(), 1u);
  EXPECT_EQ(w.bodiesAt({141, 111}).size(), 0u);
}

TEST(Bodies, ALockedBodyTurnsOnlyAtItsSetSpeed) {
  PhysicsWorld w;
  auto ground = w.createBody(BodyType::Static, {0, 100});
  ground->addBox(2000, 20);
  // The ground's top is at 90, so a wheel of radius 20 at y 70 starts out touching it.
  auto wheel = w.createBody(BodyType::Dynamic, {0, 70});
  wheel->addCircle(20, {}, {0, 1, 1, 1});
  wheel->setRotationLocked(true);
  auto hit = w.createBody(BodyType::Dynamic, {60, 55});
  hit->addBox(10, 10);
  hit->setVelocity({-300, 0});  // strikes the wheel above its centre
  for (int i = 0; i < 10; ++i) w.step();
  EXPECT_EQ(wheel->angle(), 0) << "contacts do not turn it";
  wheel->setAngularVelocity(2);
  for (int i = 0; i < 25; ++i) {
    w.step();
    // Set again after each step, so all 25 steps start at speed 2: one second in all, an angle of
    // 2.
    wheel->setAngularVelocity(2);
  }
  EXPECT_NEAR(wheel->angle(), 2 * 0.04 * 25, 1e-4);
  // Rolling without slip would cover 2 * 20 = 40 px; 20 leaves room for slip and for the earlier
  // knock to the left.
  EXPECT_GT(wheel->position().x, 20) << "turning clockwise rolls it right";
}

TEST(Bodies, PointQueryListsEveryBodyInCreationOrder) {
  PhysicsWorld w;
  std::vector<std::shared_ptr<Body>> made;
  BodyType types[] = {BodyType::Dynamic, BodyType::Static, BodyType::Kinematic, BodyType::Static};
  for (int i = 0; i < 4; ++i) {
    made.push_back(w.createBody(types[i], {0, 0}));
    made.back()->addBox(40, 40)->setSensor(i == 1);
  }
  auto far = w.createBody(BodyType::Static, {200, 0});
  far->addCircle(10);
  // This body has the same box as the first three, so only leaving the world keeps it off the
  // list. Body 1 is listed although its shape is a sensor.
  made[3]->takeOutOfWorld();
  EXPECT_EQ(w.bodiesAt({5, 5}), (std::vector<std::shared_ptr<Body>>{made[0], made[1], made[2]}));
  EXPECT_TRUE(w.bodiesAt({100, 100}).empty());
}

TEST(Bodies, TheSameSceneRunTwiceEndsAtTheSamePlaces) {
  // Builds the world afresh on every call, so nothing can carry over from one run to the next.
  auto scene = [] {
    PhysicsWorld w;
    auto ground = w.createBody(BodyType::Static, {400, 700});
    ground->addBox(800, 20);
    std::vector<std::shared_ptr<Body>> bodies;
    for (int i = 0; i < 30; ++i) {
      auto b = w.createBody(BodyType::Dynamic, {300.0 + (i % 5) * 37, 600.0 - i * 30});
      if (i % 2) b->addCircle(12, {}, {0.9, 0.8, 0.8, 1});
      else b->addBox(30, 20, {}, 0.3 * i, {0, 0.5, 0.5, 1});
      bodies.push_back(b);
    }
    for (int i = 0; i < 200; ++i) w.step();
    std::vector<double> out;
    for (auto& b : bodies) {
      out.push_back(b->position().x);
      out.push_back(b->position().y);
      out.push_back(b->angle());
    }
    return out;
  };
  // Compared exactly, without a tolerance: in a pile of colliding bodies even a different order of
  // solving contacts could change the last digits.
  EXPECT_EQ(scene(), scene());
}
