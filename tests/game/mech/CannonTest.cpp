// The cannon in a level: its parts, catching a food that lands on the rack,
// the shot along the barrel, the icon, and a second food on the rack.
#include <gtest/gtest.h>

#include <cmath>

#include "game/LayoutLevel.h"
#include "game/LevelTweens.h"
#include "game/food/BaseFood.h"
#include "game/mech/Cannon.h"
#include "game/mech/CannonGun.h"
#include "game/mech/CannonRack.h"

namespace {

using engine::physics::BodyType;
using game::food::BaseFood;
using game::mech::Cannon;
using game::mech::CannonRack;
using leveltest::LevelObjects;

// The count lives on the player of the game's single instance, not in the level, so a test
// compares it with the value read before.
int medal(const std::string& key) {
  return GameQor::instance()->player().achievementsData[key]["currentCount"].get<int>();
}

// The last texture stored under the name, or null when there is none. The tests compare it by
// pointer with the one the icon shows.
rt::TexturePtr texture(const char* name) {
  auto textures = GameQor::assetManager().getTextures(name);
  return textures.empty() ? nullptr : textures.back();
}

// Fixture with a fresh level for each test. Cannons stand at (400, 400), and food is either
// dropped onto the rack or handed over with charge(), which skips the fall.
class CannonTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Taken by reference, since a copy would leave the store unchanged. It is cleared first
    // because other suites fill the same list.
    auto& pictures = leveltest::storePictures();
    pictures.clear();
    for (const char* icon : {"AppleIconClip", "EmptyIconClip", "PepperIconClip"}) pictures.push_back({icon, 44, 44});
    pictures.push_back({"CannonMouthClip", 162, 105});
  }

  // Position and size are written over the caller's keys, so a test can vary the rest, such as
  // rotation or shotVelocity, but not these four.
  std::shared_ptr<Cannon> cannon(rt::Record keys = rt::Record::object()) {
    keys["x"] = 400;
    keys["y"] = 400;
    keys["width"] = 162;
    keys["height"] = 105;
    return level.build<Cannon>("game.mech.Cannon", std::move(keys), "cannon");
  }
  std::shared_ptr<BaseFood> food(const char* cls, double x, double y) {
    return level.build<BaseFood>(std::string("game.food.") + cls, {{"x", x}, {"y", y}});
  }
  // Frames until the cannon is in the state (at most n); the frames taken.
  int until(const Cannon& c, const std::string& state, int n = 60) {
    // Gives 0 when the state is already there and n when it does not come in time, so a cannon
    // that is stuck fails the comparison instead of hanging the test.
    int frames = 0;
    while (c.actionState != state && frames < n) level.frames(1), ++frames;
    return frames;
  }

  LevelObjects level;
};

TEST_F(CannonTest, TheGunAndTheRackEnterTheLevelWithTheCannon) {
  auto c = cannon({{"rotation", -30}, {"group", 9}, {"shotVelocity", 700}});
  auto& objects = level.state->objects();
  auto at = std::find(objects.begin(), objects.end(), c);
  // Guards the two reads before the cannon's place in the list.
  ASSERT_GE(at - objects.begin(), 2);
  EXPECT_EQ(*(at - 2), c->gun());
  EXPECT_EQ(*(at - 1), c->rack()) << "both parts stand before the cannon";
  EXPECT_EQ(c->shotVelocityValue(), 700);
  EXPECT_EQ(c->actionState, Cannon::EMPTY_STATE);

  auto& gun = *c->gun();
  EXPECT_EQ(gun.name(), "gun");
  EXPECT_EQ(gun.group(), 3u);
  EXPECT_NEAR(gun.rotation(), -30, 1e-4);
  EXPECT_EQ(gun.body()->type(), BodyType::Static);
  // The gun's shape is a sensor, so food passes through it; the rack's shape below is solid, so
  // food can lie on it.
  EXPECT_TRUE(gun.body()->shapes().front()->isSensor());
  EXPECT_TRUE(gun.touchable());
  EXPECT_EQ(gun.cannon(), c);

  auto& rack = *c->rack();
  EXPECT_EQ(rack.name(), "rack");
  // The rack stays level although the cannon is turned by -30 degrees.
  EXPECT_NEAR(rack.rotation(), 0, 1e-9);
  EXPECT_FALSE(rack.body()->shapes().front()->isSensor());
  // The seeds lie outside the range of the vertices, so the first one replaces both. In the rack's
  // own coordinates the top face is 6 px above its centre, at y 394 for a cannon at 400.
  double top = 1e9, bottom = -1e9;
  for (auto v : rack.body()->shapes().front()->vertices()) top = std::min(top, v.y), bottom = std::max(bottom, v.y);
  EXPECT_DOUBLE_EQ(top, -6);
  EXPECT_DOUBLE_EQ(bottom, 46);
  ASSERT_NE(rack.icon(), nullptr);
  EXPECT_EQ(rack.icon()->texture(), texture("EmptyIconClip"));

  struct Row {
    rt::Record keys;
    double velocity;
  };
  // A missing shotVelocity and a shotVelocity of 0 both give the default of 512; a number such as
  // 1400 is taken as it is.
  for (auto& row :
       {Row{rt::Record::object(), 512}, Row{{{"shotVelocity", 0}}, 512}, Row{{{"shotVelocity", 1400}}, 1400}})
    EXPECT_EQ(cannon(row.keys)->shotVelocityValue(), row.velocity);
}

// An apple falls onto the rack, is caught and fired; a second food waiting on
// the rack is caught as soon as the cannon is empty again.
TEST_F(CannonTest, CatchFireAndCatchTheNext) {
  auto c = cannon({{"shotVelocity", 540}});
  auto first = food("Apple", 400, 300);
  // The limit of 30 frames lets the assertion report an apple that was not caught.
  for (int i = 0; i < 30 && !c->chargeItem; ++i) level.frames(1);
  ASSERT_EQ(c->chargeItem, first);
  EXPECT_EQ(c->actionState, Cannon::CHARGED_STATE);
  // A held food has no body in the world, so it neither falls nor blocks the rack.
  EXPECT_FALSE(first->body()->inWorld());
  EXPECT_EQ(first->actionState(), BaseFood::REGULAR) << "the held food keeps its state";
  EXPECT_EQ(c->rack()->icon()->texture(), texture("AppleIconClip"));
  EXPECT_LT(c->rack()->icon()->alpha(), 1) << "the icon fades in";

  auto second = food("Pepper", 400, 300);
  // Time for the slide and the fade to end: the held apple then stands at the cannon's point,
  // shrunk to 0.7 and nearly invisible.
  level.frames(30);
  EXPECT_NEAR(first->x(), 400, 1e-3);
  EXPECT_NEAR(first->y(), 400, 1e-3);
  EXPECT_NEAR(first->scaleX(), 0.7, 1e-9);
  EXPECT_NEAR(first->alpha(), 0.01, 1e-9);
  // The rack's top face is at 394 and the food's radius is 26, so its centre rests at 368.
  EXPECT_NEAR(second->y(), 394 - 26, 1) << "the second food lies on the rack, not caught";
  EXPECT_EQ(c->chargeItem, first);

  int shots = medal("cannon5");
  // Reading the sounds also empties the list, so the check after the shot sees what was played
  // from here on.
  level.sounds();
  level.tap(450, 400);
  EXPECT_EQ(c->actionState, Cannon::PRE_SHOOT_STATE);
  EXPECT_EQ(c->rack()->iconHolder()->numChildren(), 0);
  EXPECT_EQ(until(*c, Cannon::SHOOT_STATE), 7) << "the food leaves on the 7th update after the tap";
  EXPECT_TRUE(first->body()->inWorld());
  // The food starts at the end of the barrel, half the cannon's width of 162 from its centre: 400
  // + 81 = 481.
  EXPECT_NEAR(first->x(), 400 + 81, 1e-3);
  EXPECT_NEAR(first->y(), 400, 1e-3);
  EXPECT_NEAR(first->body()->velocity().x, 540, 1e-3);
  // Still zero in the update of the shot: gravity has not yet acted on the food put back into the
  // world.
  EXPECT_NEAR(first->body()->velocity().y, 0, 1e-3);
  // The shot undoes the 0.01 opacity and the 0.7 scale of the held food.
  EXPECT_EQ(first->alpha(), 1);
  EXPECT_EQ(first->scaleX(), 1);
  EXPECT_EQ(level.sounds(), std::vector<std::string>{"CannonShot"});
  EXPECT_EQ(medal("cannon5"), shots + 1);

  EXPECT_EQ(until(*c, Cannon::EMPTY_STATE), 7);
  EXPECT_EQ(c->rack()->icon()->texture(), texture("EmptyIconClip"));
  // The second food has been lying on the rack all along and does not land again, so the empty
  // cannon must catch what already touches it. That takes one more update.
  level.frames(1);
  EXPECT_EQ(c->chargeItem, second) << "caught right after the shot";
  EXPECT_EQ(c->rack()->icon()->texture(), texture("PepperIconClip"));
  EXPECT_GT(first->x(), 481 + 10) << "the shot food flies on";
}

TEST_F(CannonTest, ATapWhileTheIconFadesCutsTheFadeAndTheChargeSlide) {
  auto c = cannon({{"rotation", -90}});
  auto apple = food("Apple", 300, 200);
  level.frames(1);
  // Handed over from (300, 200), so the slide to the cannon starts 100 px off to the side.
  c->charge(apple);
  // Two frames, so that both the fade and the slide are under way but not finished when the tap
  // comes.
  level.frames(2);
  auto icon = c->rack()->icon();
  ASSERT_TRUE(game::levelTweens().isTweening(*icon));
  level.tap(400, 400);
  EXPECT_FALSE(game::levelTweens().isTweening(*icon));
  EXPECT_EQ(c->rack()->iconHolder()->numChildren(), 0);
  // The wait before the shot is as long as for a food that had finished its slide.
  EXPECT_EQ(until(*c, Cannon::SHOOT_STATE), 7);
  EXPECT_EQ(apple->alpha(), 1) << "at full opacity although the slide had not ended";
  EXPECT_NEAR(apple->x(), 400, 1e-3);
  // At -90 degrees the barrel's 81 px point upwards, so the food starts at y 319.
  EXPECT_NEAR(apple->y(), 400 - 81, 1e-3) << "at -90 degrees straight up";
  EXPECT_NEAR(apple->body()->velocity().y, -512, 1e-3);
  // The slide began at x 300, so any of it left running would pull the food away from 400 during
  // the next frames.
  double x = apple->x();
  level.frames(3);
  EXPECT_NEAR(apple->x(), x, 1e-3) << "the charge slide no longer moves it";
}

TEST_F(CannonTest, WhatTheCannonRefuses) {
  auto c = cannon();
  level.frames(1);
  level.tap(450, 400);
  EXPECT_EQ(c->actionState, Cannon::EMPTY_STATE) << "a tap on an empty cannon";
  auto eaten = food("Apple", 200, 200);
  // Marks the food as being destroyed, and charge() turns such a food away.
  eaten->initDestroing();
  c->charge(eaten);
  EXPECT_EQ(c->actionState, Cannon::EMPTY_STATE) << "a food already taken by the bear or a pig";
  auto apple = food("Apple", 100, 100);
  auto apr = food("Apr", 150, 100);
  c->charge(apple);
  c->charge(apr);
  EXPECT_EQ(c->chargeItem, apple);
  // Being in the world shows the refusal, because charge() takes an accepted food's body out of
  // it.
  EXPECT_TRUE(apr->body()->inWorld());
}

TEST_F(CannonTest, ACaughtFoodLosesItsJoint) {
  auto c = cannon();
  auto apple = food("Apple", 400, 200);
  // A bare game object to stand for a joint. Inheriting the constructors lets create() pass the
  // name through.
  struct Joint : engine::GameObject {
    using GameObject::GameObject;
  };
  auto pin = engine::GameObject::create<Joint>("pin");
  level.state->add(pin);
  auto constraint = level.world().createPivot(apple->body(), level.world().staticBody(), {400, 200});
  // The owner is the link from the physics constraint to the game object: catching the apple has
  // to mark the pin itself and not just drop the constraint.
  constraint->setOwner(pin);
  c->charge(apple);
  EXPECT_TRUE(pin->kill());
}

}  // namespace
