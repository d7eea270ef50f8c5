// Joints on real platforms: the touchable pin, the pulley with its one-sided
// rope, the chain removed link by link, and the removal that fans out from a
// tapped plank to the pins placed after it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/PulleyConstraint.h"
#include "game/BasePlatform.h"
#include "game/LevelObjectsHarness.h"
#include "game/joints/PulleyHook.h"
#include "game/joints/PulleyLink.h"
#include "game/joints/RevoluteInvisJoint.h"
#include "game/joints/RevoluteJoint.h"
#include "game/joints/TouchableRevoluteJoint.h"
#include "game/mech/Chain.h"

namespace {

using engine::physics::Vec2;
using game::BasePlatform;
using game::joints::PulleyHook;
using game::joints::PulleyLink;
using game::joints::RevoluteJoint;
using game::joints::TouchableRevoluteJoint;
using game::mech::Chain;
using leveltest::LevelObjects;

// Fixture for joints on platforms. Each test gets its own level, places platforms first and joints
// over them, then calls build() on the joints it needs, since placing a joint does not yet attach
// it. Positions are centres, so a plank at x 300 that is 102.4 wide covers 248.8 to 351.2.
class PlatformJoints : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The whole list is assigned, so nothing an earlier suite stored stays in it. The two plank
    // pictures have the same size that piece() uses by default.
    leveltest::storePictures() = {{"WoodRect80Clip", 102.4, 25.6},
                                  {"RockRect80Clip", 102.4, 25.6},
                                  {"TouchableRevoluteJointClip", 24, 24},
                                  {"RevoluteJointClip", 16, 16},
                                  {"PulleyHookClip", 16, 16},
                                  {"PulleyLinkClip", 20, 20},
                                  {"ChainClip", 16, 40}};
  }
  // Static unless dynamic is passed.
  std::shared_ptr<BasePlatform> piece(const char* cls, double x, double y, bool dynamic = false, double w = 102.4,
                                      double h = 25.6) {
    return level.build<BasePlatform>(cls, {{"x", x}, {"y", y}, {"width", w}, {"height", h}, {"isDynamic", dynamic}});
  }
  // The class is given twice, as the string the level builds from and as T for the returned
  // pointer, and the two must agree. The caller still has to call build().
  template <class T>
  std::shared_ptr<T> joint(const char* cls, double x, double y) {
    return level.build<T>(cls, {{"x", x}, {"y", y}, {"width", 20}, {"height", 20}});
  }

  LevelObjects level;
};

TEST_F(PlatformJoints, ATapOnATouchablePinRemovesBothPlanksItJoinsWithAllTheirJoints) {
  auto left = piece("game.woodItems.WoodRect80", 300, 300, true);
  auto right = piece("game.woodItems.WoodRect80", 390, 300, true);
  auto rock = piece("game.rockItems.RockRect80", 560, 300);
  // The planks cover 248.8 to 351.2 and 338.8 to 441.2, so x 345 lies in the 12.4 px where they
  // overlap and the pin finds both.
  auto pin = joint<TouchableRevoluteJoint>("game.joints.TouchableRevoluteJoint", 345, 300);
  auto holder = joint<RevoluteJoint>("game.joints.RevoluteJoint", 270, 300);
  auto toRock = joint<RevoluteJoint>("game.joints.RevoluteJoint", 430, 300);
  // The cast gives the braced list one element type; without it the list would mix two pointer
  // types and not compile.
  for (RevoluteJoint* j : {static_cast<RevoluteJoint*>(pin.get()), holder.get(), toRock.get()}) ASSERT_TRUE(j->build());
  // Of the two planks under the pin, the one placed later is body1 here.
  ASSERT_EQ(pin->body1(), right->body());
  EXPECT_TRUE(pin->touchable());
  level.frames(1);

  level.tap(pin->x(), pin->y());
  // These checks run before the next frame: the tap itself marks the planks and their joints,
  // while the removal waits for the update that follows.
  EXPECT_TRUE(left->kill());
  EXPECT_TRUE(right->kill());
  EXPECT_TRUE(pin->kill());
  EXPECT_TRUE(holder->kill());
  EXPECT_TRUE(toRock->kill());
  EXPECT_FALSE(rock->kill());
  level.frames(1);
  EXPECT_TRUE(pin->removed());
  EXPECT_TRUE(left->removed() && right->removed());
  EXPECT_FALSE(rock->removed());
  EXPECT_TRUE(rock->body()->constraints().empty());
}

TEST_F(PlatformJoints, ATouchablePinOnTheWorldRemovesItsOnePlatform) {
  auto block = piece("game.rockItems.RockRect80", 300, 300, true);
  auto pin = joint<TouchableRevoluteJoint>("game.joints.TouchableRevoluteJoint", 300, 300);
  ASSERT_TRUE(pin->build());
  // With a single platform under the pin, the world's static body takes the place of the second
  // one.
  EXPECT_EQ(pin->body2(), level.world().staticBody());
  level.frames(1);
  level.tap(300, 300);
  level.frames(1);
  EXPECT_TRUE(block->removed());
  EXPECT_TRUE(pin->removed());
}

TEST_F(PlatformJoints, TappedPlankTakesThePinsPlacedAfterItInTheSameUpdate) {
  auto board = piece("game.woodItems.WoodRect80", 400, 300);
  auto a = piece("game.rockItems.RockRect80", 300, 300, true);
  auto b = piece("game.rockItems.RockRect80", 500, 300, true);
  // Both pins are placed after the board, so an update that goes through the objects in order
  // meets the board before them.
  auto pinA = joint<RevoluteJoint>("game.joints.RevoluteJoint", 355, 300);
  auto pinB = joint<RevoluteJoint>("game.joints.RevoluteJoint", 445, 300);
  ASSERT_TRUE(pinA->build());
  ASSERT_TRUE(pinB->build());
  level.frames(2);
  level.tap(400, 300);
  // One frame and no more, because a second one would hide pins that went an update late.
  level.frames(1);
  EXPECT_TRUE(board->removed());
  EXPECT_TRUE(pinA->removed());
  EXPECT_TRUE(pinB->removed());
  EXPECT_FALSE(a->removed());
  EXPECT_FALSE(b->removed());
  // Ten steps of 0.04 s under a gravity of 600 make a fall of about 48 px (half of 600 times 0.4
  // squared), well past the 10 px asked for. y grows downwards.
  level.frames(10);
  EXPECT_GT(a->y(), 310) << "freed, the blocks fall";
  EXPECT_GT(b->y(), 310);
}

// Fixture with a finished pulley, made anew before each test. The first hook built owns the rope,
// and the tests move or remove the blocks and read the rope's length to see what follows.
class Pulley : public PlatformJoints {
 protected:
  // Two blocks hanging from hooks over wheels at x 300 and 500.
  void SetUp() override {
    left = piece("game.rockItems.RockRect80", 300, 500, true);
    right = piece("game.rockItems.RockRect80", 500, 500, true);
    // The blocks cover y 487.2 to 512.8, so hooks at 495 lie on them.
    main = joint<PulleyHook>("game.joints.PulleyHook", 300, 495);
    second = joint<PulleyHook>("game.joints.PulleyHook", 500, 495);
    joint<PulleyLink>("game.joints.PulleyLink", 300, 200);
    joint<PulleyLink>("game.joints.PulleyLink", 500, 200);
    // Both hooks and both wheels are in the level before this call, because the first hook to
    // build makes the entire rope. Swapping the two build() calls would swap which hook is the
    // main one.
    ASSERT_TRUE(main->build());
    ASSERT_TRUE(second->build());
    // A fatal failure in SetUp keeps the test body from running, so the tests can use rope without
    // a null check.
    ASSERT_NE(main->constraint(), nullptr);
    rope = main->constraint();
  }
  double length() const { return rope->currentLength(); }

  std::shared_ptr<BasePlatform> left, right;
  std::shared_ptr<PulleyHook> main, second;
  // A shared pointer of the fixture's own, so the constraint can still be asked whether it is in
  // the world after its hook has been removed.
  std::shared_ptr<engine::physics::PulleyConstraint> rope;
};

TEST_F(Pulley, TheFirstHookMakesTheRopeTautAndTheSecondHooksBuildChangesNothing) {
  EXPECT_TRUE(main->isMain());
  EXPECT_FALSE(second->isMain());
  EXPECT_EQ(second->constraint(), nullptr);
  // Each hook hangs straight below its wheel, 495 - 200 = 295 px. The 200 px between the wheels
  // are not part of the length.
  EXPECT_NEAR(rope->maxLength(), 295 + 295, 1e-6);
  EXPECT_NEAR(length(), rope->maxLength(), 1e-3);
  EXPECT_EQ(rope->owner(), main);
  // An exact count, since a second set of lines from the second hook's build would make it six.
  int lines = 0;
  for (auto& o : level.state->objects())
    if (o->name() == "l1" || o->name() == "l2" || o->name() == "l3") ++lines;
  EXPECT_EQ(lines, 3);
}

TEST_F(Pulley, LiftingOneSideLetsTheOtherSinkAndTheRopeNeverLengthens) {
  level.frames(10);  // balanced: nothing moves much
  EXPECT_NEAR(left->y(), 500, 2);
  // Negative y is up. The rope's length is the sum of its two sides, so each pixel the left block
  // rises gives the right one a pixel to sink.
  left->body()->setVelocity({0, -400});  // a push from below
  double lowest = right->y();
  // The length is checked after every frame, because an overlong rope in the middle of the
  // movement could be gone again by the end.
  for (int i = 0; i < 30; ++i) {
    level.frames(1);
    // The world lets the rope overshoot by one step's travel in the step it snaps taut.
    EXPECT_LE(length(), rope->maxLength() + 6.0);
    // The largest y is the lowest point reached; keeping it means a later rise cannot hide that
    // the block sank.
    lowest = std::max(lowest, right->y());
  }
  EXPECT_LT(left->y(), 490);
  EXPECT_GT(lowest, 520) << "the other side sank";
  EXPECT_FALSE(rope->slack());
  EXPECT_NEAR(length(), rope->maxLength(), 0.5) << "taut again";
  EXPECT_NEAR(500 - left->y(), right->y() - 500, 1.0) << "what one side rose, the other sank";
}

TEST_F(Pulley, PushingBothHooksUpSlackensTheRopeWhichThenPullsNothing) {
  level.frames(2);
  // At 300 px/s a block rises about 12 px in the first step and roughly 30 px in three, so the two
  // sides together lose far more than the 10 px checked below.
  left->body()->setVelocity({0, -300});
  right->body()->setVelocity({0, -300});
  level.frames(3);
  EXPECT_LT(length(), rope->maxLength() - 10);
  EXPECT_TRUE(rope->slack());
  // Falling freely: both speed up by the gravity of one step, rope or not.
  double before = right->body()->velocity().y;
  // Gravity adds 600 * 0.04 = 24 to the velocity in one step. The block is still moving up, so a
  // rope that pulled would make the gain smaller than that.
  level.frames(1);
  EXPECT_NEAR(right->body()->velocity().y - before, 600 * 0.04, 1.0);
}

TEST_F(Pulley, RemovingThePlatformUnderTheSecondHookRemovesTheWholePulley) {
  // Started from the block under the hook that has no constraint of its own, so the removal must
  // find its way to the main hook and from there to the rope, the wheels and the lines.
  right->killWidthJoints();
  level.frames(1);  // the block and the main hook go
  level.frames(1);  // then what the main hook marked
  EXPECT_TRUE(main->removed());
  EXPECT_TRUE(second->removed());
  for (auto& o : level.state->objects()) {
    EXPECT_NE(o->name(), "pulleyLink");
    EXPECT_NE(o->name(), "l1");
  }
  EXPECT_FALSE(rope->inWorld());
  // The block on the far side loses its hook but stays in the level.
  EXPECT_FALSE(left->removed());
}

TEST_F(PlatformJoints, AHookOverFoodAndAPlatformHoldsThePlatformAndPicksTheNearerWheel) {
  auto block = piece("game.rockItems.RockRect80", 200, 500, true);
  // The apple also covers the hook's point at y 495 and was placed after the block, so the hook
  // has to pass over it to reach the platform.
  level.build("game.food.Apple", {{"x", 200}, {"y", 480}});
  auto hook = joint<PulleyHook>("game.joints.PulleyHook", 200, 495);
  // This hook is never built itself; hook->build() below still finds it as the other end of the
  // rope.
  joint<PulleyHook>("game.joints.PulleyHook", 600, 495);
  piece("game.rockItems.RockRect80", 600, 500, true);
  // The wheels at x 100 and 300 are equally far from the hook at 200, and the tie goes to the one
  // placed later. The length shows the choice: 311.5 + 580.5 = 892 px with the wheel at 300 on
  // this side, but 311.5 + 420.7 = 732 px the other way round.
  auto first = joint<PulleyLink>("game.joints.PulleyLink", 100, 200);
  joint<PulleyLink>("game.joints.PulleyLink", 300, 200);
  ASSERT_TRUE(hook->build());
  EXPECT_EQ(hook->body(), block->body());
  // 100 px from each wheel: the second one is the nearer.
  EXPECT_NEAR(hook->constraint()->maxLength(), std::hypot(100, 295) + std::hypot(500, 295), 1e-6);
  EXPECT_EQ(first->name(), "pulleyLink");  // whatever the node's name
}

TEST_F(PlatformJoints, RemovingOneLinkRemovesTheWholeChainAndTheBlocksAtItsEndsStay) {
  auto top = piece("game.rockItems.RockRect80", 300, 100);
  std::vector<std::shared_ptr<BasePlatform>> links;
  // Links 44 px high stand 40 px apart, so neighbours overlap by 4 px: the first covers y 108 to
  // 152, the second 148 to 192. The invisible pins at 150, 190 and 230 sit in the middle of these
  // overlaps.
  for (int i = 0; i < 4; ++i)
    links.push_back(level.build<BasePlatform>("game.mech.Chain", {{"x", 300}, {"y", 130 + 40 * i}, {"width", 16},
                                                                 {"height", 44}}));
  auto bottom = piece("game.rockItems.RockRect80", 300, 280, true);
  std::vector<std::shared_ptr<RevoluteJoint>> pins;
  pins.push_back(joint<RevoluteJoint>("game.joints.RevoluteJoint", 300, 110));
  for (int i = 0; i < 3; ++i) pins.push_back(joint<game::joints::RevoluteInvisJoint>("game.joints.RevoluteInvisJoint", 300, 150 + 40 * i));
  pins.push_back(joint<RevoluteJoint>("game.joints.RevoluteJoint", 300, 270));
  for (auto& p : pins) ASSERT_TRUE(p->build());
  // The record gave no isDynamic, so the link becomes dynamic on its own.
  EXPECT_EQ(links[0]->body()->type(), engine::physics::BodyType::Dynamic);
  level.frames(5);

  // Called on an inner link so that the marking has to spread both up and down the chain. It
  // passes through the pins to the other links and stops at the rock blocks, whose pins still go.
  links[2]->killWidthJoints();
  for (auto& link : links) EXPECT_TRUE(link->kill());
  for (auto& p : pins) EXPECT_TRUE(p->kill());
  EXPECT_FALSE(top->kill());
  EXPECT_FALSE(bottom->kill());
  level.frames(1);
  for (auto& link : links) EXPECT_TRUE(link->removed());
  // The surviving block must not keep a constraint to a link that is gone.
  EXPECT_TRUE(bottom->body()->constraints().empty());
}

TEST_F(PlatformJoints, TappingAPlankPinnedToAChainFreesTheChainAndLeavesItHanging) {
  auto board = piece("game.woodItems.WoodRect80", 300, 300);
  // The link covers y 308 to 352 and the board ends at 312.8, so the pin at 312 joins them while
  // the tap at 300 hits the board alone.
  auto link = level.build<BasePlatform>("game.mech.Chain", {{"x", 300}, {"y", 330}, {"width", 16}, {"height", 44}});
  piece("game.rockItems.RockRect80", 300, 370);
  auto upper = joint<RevoluteJoint>("game.joints.RevoluteJoint", 300, 312);
  ASSERT_TRUE(upper->build());
  level.frames(1);
  level.tap(300, 300);
  level.frames(1);
  EXPECT_TRUE(board->removed());
  EXPECT_TRUE(upper->removed());
  // Unlike killWidthJoints() on a link, a tap on the plank takes its pin and goes no further along
  // the chain.
  EXPECT_FALSE(link->removed());
}

}  // namespace
