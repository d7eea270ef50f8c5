// Joints of a puzzle level: which bodies a pin or a weld joins, what the pin
// and the weld keep, and a joint that has nothing under it.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "game/joints/GameWeldJoint.h"
#include "game/joints/RevoluteInvisJoint.h"
#include "game/joints/RevoluteJoint.h"
#include "support/LevelObjectScene.h"
#include "support/TestLevelObjects.h"

namespace {

using engine::physics::Body;
using engine::physics::Vec2;
using game::joints::GameWeldJoint;
using game::joints::RevoluteInvisJoint;
using game::joints::RevoluteJoint;
using testsupport::Ball;
using testsupport::Floor;
using testsupport::LevelObjectScene;

std::string ownerName(const std::shared_ptr<Body>& body) {
  auto owner = std::dynamic_pointer_cast<engine::GameObject>(body ? body->owner() : nullptr);
  return owner ? owner->name() : "world";
}

std::shared_ptr<Ball> box(LevelObjectScene& s, const std::string& name, double x, double y, double w, double h,
                          double rotation = 0) {
  return s.add<Ball>(name, {{"x", x}, {"y", y}, {"width", w}, {"height", h}, {"rotation", rotation}});
}

TEST(Joints, PinsAndWeldsJoinTheLastTwoBodiesUnderThePointTheLaterMadeOneFirst) {
  struct Case {
    int bodies;  // boxes a, b, c made in this order, all over the point
    const char* body1;
    const char* body2;
  };
  for (const Case& c : {Case{1, "a", "world"}, Case{2, "b", "a"}, Case{3, "c", "b"}}) {
    for (bool weld : {false, true}) {
      SCOPED_TRACE(std::to_string(c.bodies) + (weld ? " bodies, weld" : " bodies, pin"));
      LevelObjectScene s;
      for (int i = 0; i < c.bodies; ++i) box(s, std::string(1, char('a' + i)), 300, 300, 60, 60);
      std::shared_ptr<Body> body1, body2;
      std::shared_ptr<engine::physics::Owner> constraintOwner;
      engine::GameObjectPtr joint;
      if (weld) {
        auto w = s.add<GameWeldJoint>("weld", {{"x", 310}, {"y", 300}});
        ASSERT_TRUE(w->build());
        body1 = w->body1(), body2 = w->body2(), joint = w;
      } else {
        auto p = s.add<RevoluteJoint>("pin", {{"x", 310}, {"y", 300}});
        ASSERT_TRUE(p->build());
        body1 = p->body1(), body2 = p->body2(), joint = p;
      }
      EXPECT_EQ(ownerName(body1), c.body1);
      EXPECT_EQ(ownerName(body2), c.body2);
      if (c.bodies == 1) {
        EXPECT_EQ(body2, s.world().staticBody());
      }
      // The constraint is on body1's list and carries the joint.
      ASSERT_EQ(body1->constraints().size(), 1u);
      EXPECT_EQ(body1->constraints().front()->owner(), joint);
      EXPECT_EQ(joint->group(), game::states::BaseLevelState::JOINTS_ZGROUP);
    }
  }
}

TEST(Joints, APinOverOneBodyHoldsItToTheWorldAndItsPictureFollowsTheBody) {
  LevelObjectScene s;
  auto plank = box(s, "plank", 300, 300, 200, 20);
  auto pin = s.add<RevoluteJoint>("pin", {{"x", 220}, {"y", 300}, {"group", 2}});
  auto hidden = s.add<RevoluteInvisJoint>("hidden", {{"x", 390}, {"y", 300}});
  ASSERT_TRUE(pin->build());
  s.frames(60);
  // It swings from the pin: its centre stays 80 px away and hangs below.
  Vec2 c = plank->body()->position();
  EXPECT_NEAR(std::hypot(c.x - 220, c.y - 300), 80, 0.5);
  EXPECT_GT(c.y, 300 + 40);
  EXPECT_NEAR(pin->x(), 220, 0.5);
  EXPECT_NEAR(pin->y(), 300, 0.5);
  EXPECT_EQ(pin->group(), game::states::BaseLevelState::JOINTS_ZGROUP);
  // The invisible pin shows nothing and does no per-frame work.
  EXPECT_FALSE(hidden->visible());
  EXPECT_FALSE(hidden->updateCallEnabled());
}

TEST(Joints, AWeldKeepsTheAngleOfTheBuildAndTheWeldedPairPassesThroughEachOther) {
  LevelObjectScene s;
  auto a = box(s, "a", 300, 300, 100, 20);
  auto b = box(s, "b", 330, 300, 100, 20, 30);
  auto weld = s.add<GameWeldJoint>("weld", {{"x", 320}, {"y", 300}});
  ASSERT_TRUE(weld->build());
  double phase = b->body()->angle() - a->body()->angle();
  EXPECT_NEAR(phase, std::numbers::pi / 6, 1e-6);
  s.add<Floor>("floor", {{"x", 300}, {"y", 500}, {"width", 800}, {"height", 20}});
  s.frames(90);
  EXPECT_NEAR(b->body()->angle() - a->body()->angle(), phase, 0.01);
  // Landed together on the floor, still overlapping where they were welded.
  EXPECT_GT(a->y(), 440);
  EXPECT_NEAR(std::hypot(b->x() - a->x(), b->y() - a->y()), 30, 1.0);
}

TEST(Joints, AJointOverNoBodyCannotBeBuiltAndJoinsNothing) {
  LevelObjectScene s;
  auto plank = box(s, "plank", 300, 300, 200, 20);
  auto pin = s.add<RevoluteJoint>("pin", {{"x", 700}, {"y", 300}});
  auto weld = s.add<GameWeldJoint>("weld", {{"x", 700}, {"y", 300}});
  EXPECT_FALSE(pin->build());
  EXPECT_FALSE(weld->build());
  EXPECT_TRUE(plank->body()->constraints().empty());
  s.frames(2);  // a pin without a body does no harm
  s.engine->clearState();
}

TEST(Joints, ARemovedPinLetsItsBodyGoAndForgetsIt) {
  LevelObjectScene s;
  auto plank = box(s, "plank", 300, 300, 200, 20);
  auto pin = s.add<RevoluteJoint>("pin", {{"x", 220}, {"y", 300}});
  ASSERT_TRUE(pin->build());
  s.frames(5);
  pin->setKill(true);
  s.frames(1);
  EXPECT_TRUE(pin->removed());
  EXPECT_EQ(pin->body1(), nullptr);
  EXPECT_TRUE(plank->body()->constraints().empty());
  double y = plank->y();
  s.frames(20);
  EXPECT_GT(plank->y(), y + 50) << "it falls freely";
}

}  // namespace
