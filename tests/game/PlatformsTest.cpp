// Rock and wood pieces in a level: bodies and pictures from their rows, the
// touch strip of thin planks, taps through the stage, joints released with the
// piece, and the landing sound of food.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Constraint.h"
#include "game/BasePlatform.h"
#include "game/LevelObjectsHarness.h"
#include "game/food/CircleFood.h"
#include "game/rockItems/RockPiece.h"
#include "game/woodItems/WoodPiece.h"
#include "runtime/display/Image.h"

namespace {

using engine::physics::BodyType;
using engine::physics::Shape;
using game::BasePlatform;
using game::rockItems::RockPiece;
using game::woodItems::WoodPiece;
using leveltest::LevelObjects;
using leveltest::Picture;

// A joint object of the simplest kind: it owns one constraint and takes it out
// of the world at its removal, as the level's joints do.
class TestJoint : public engine::GameObject {
 public:
  using GameObject::GameObject;
  // Null until `pin` sets it, because the joint joins the level before its constraint is made.
  std::shared_ptr<engine::physics::Constraint> constraint;

 protected:
  // Removal from the world is what empties the constraint list of the piece at the other end, so
  // that piece can move freely afterwards.
  void destroy() override {
    if (constraint) constraint->removeFromWorld();
    GameObject::destroy();
  }
};

class Platforms : public ::testing::Test {
 protected:
  // Runs before the first fixture object exists. `level` builds its picture store from this list
  // in its constructor, so filling the list in `SetUp` would be too late.
  static void SetUpTestSuite() {
    // The two RockRect80Clip pictures differ in size on purpose: the width of the chosen texture,
    // 10 or 102.4, tells which of the sequence was taken.
    leveltest::storePictures() = {
        {"WoodRect80Clip", 102.4, 25.6},   {"WoodSquare40Clip", 51.2, 51.2}, {"WoodSquare20Clip", 25.6, 25.6},
        {"WoodCircle80Clip", 102, 102},    {"RockSquare100Clip", 128, 128},  {"RockRect80Clip0001", 10, 10},
        {"RockRect80Clip0002", 102.4, 25.6}, {"SolidWoodRect2x80Clip", 205, 25.6},
    };
  }
  // Made anew for each test, so objects, captured log lines and the sound position do not carry
  // over.
  LevelObjects level;

  // The default size is that of the WoodRect80Clip picture, which is then drawn unscaled. Without
  // an `isDynamic` key the piece is static and stays where it is put.
  std::shared_ptr<BasePlatform> plank(double x, double y, double width = 102.4, double height = 25.6,
                                      const char* cls = "game.woodItems.WoodRect80") {
    return level.build<BasePlatform>(cls, {{"x", x}, {"y", y}, {"width", width}, {"height", height}, {"rotation", 0}});
  }
  // Pins two bodies at a point of the world. The owner link leads from the constraint back to its
  // joint object; a constraint without one, as made directly in the tap test below, has no object
  // to mark for removal.
  std::shared_ptr<TestJoint> pin(const std::shared_ptr<engine::physics::Body>& a,
                                 const std::shared_ptr<engine::physics::Body>& b, engine::physics::Vec2 at) {
    auto joint = engine::GameObject::create<TestJoint>("pin");
    level.state->add(joint);
    joint->constraint = level.world().createPivot(a, b, at);
    joint->constraint->setOwner(joint);
    return joint;
  }
};

TEST_F(Platforms, EveryMemberIsBuiltFromItsRow) {
  int sensors = 0;
  struct Family {
    const char* package;
    const std::vector<game::PlatformRow>& rows;
    bool wood;
  } families[] = {{"game.rockItems.", RockPiece::rows(), false}, {"game.woodItems.", WoodPiece::rows(), true}};
  // Pins the size of both tables, so that a dropped or added row is noticed even though the loop
  // would pass without it.
  EXPECT_EQ(RockPiece::rows().size() + WoodPiece::rows().size(), 30u);
  for (auto& family : families)
    for (auto& row : family.rows) {
    SCOPED_TRACE(row.className);
    bool wood = family.wood;
    std::string cls = std::string(family.package) + row.className;
    // Unequal sides show which one a circle uses: the radius is 112.05 / 2 = 56.025, from the
    // width alone, while a polygon covers the full 112.05 x 60.
    auto piece = plank(300, 300, 112.05, 60, cls.c_str());
    auto& body = piece->body();
    ASSERT_NE(body, nullptr);
    ASSERT_EQ(body->shapes().size(), 1u);
    auto& shape = *body->shapes().front();
    if (row.shape == game::PlatformRow::Shape::Circle) {
      EXPECT_EQ(shape.kind(), Shape::Kind::Circle);
      EXPECT_DOUBLE_EQ(shape.radius(), 56.025);
    } else {
      EXPECT_EQ(shape.kind(), Shape::Kind::Polygon);
      EXPECT_NEAR(shape.area(), 112.05 * 60, 0.01);
    }
    EXPECT_EQ(shape.isSensor(), row.sensor);
    sensors += shape.isSensor();
    EXPECT_EQ(body->type(), BodyType::Static);
    EXPECT_EQ(shape.material().elasticity, 0);
    EXPECT_EQ(shape.material().dynamicFriction, 0.5);
    EXPECT_EQ(shape.material().staticFriction, 0.5);
    EXPECT_EQ(piece->group(), 2u);
    EXPECT_EQ(piece->touchable(), wood);
    EXPECT_EQ(piece->view() == nullptr, std::string(row.className) == "InvisRect");
    }
  // Comparing each shape with its row would not notice a wrong flag in the table itself; the total
  // does.
  EXPECT_EQ(sensors, 3);
}

TEST_F(Platforms, LayoutKeysSetGroupBodyTypeAndDensity) {
  // The group is given as 0 because pieces without the key get 2, so a key that was ignored would
  // show.
  auto loose = level.build<BasePlatform>("game.rockItems.RockRect80", {{"x", 100}, {"y", 100}, {"width", 102.4},
                                                                        {"height", 25.6}, {"isDynamic", true},
                                                                        {"density", 0.2}, {"group", 0}});
  EXPECT_EQ(loose->body()->type(), BodyType::Dynamic);
  EXPECT_EQ(loose->group(), 0u);
  EXPECT_DOUBLE_EQ(loose->body()->shapes().front()->material().density, 0.2);
  auto light = level.build<BasePlatform>("game.rockItems.RockRect80", {{"x", 300}, {"y", 100}, {"width", 102.4},
                                                                        {"height", 25.6}, {"density", 0.2}});
  EXPECT_EQ(light->body()->type(), BodyType::Static) << "density alone does not make it move";
  auto post = level.build<BasePlatform>("game.rockItems.InvisRect", {{"x", 500}, {"y", 100}, {"width", 26.9},
                                                                       {"height", 103.7}});
  auto strap = level.build<BasePlatform>("game.rockItems.TransparentNarrowRect200",
                                         {{"x", 700}, {"y", 100}, {"width", 200}, {"height", 10}, {"isInvisForPig", true}});
  // The class name alone does not hide a piece from pigs; only the layout key on the strap does.
  EXPECT_FALSE(post->isInvisForPig());
  EXPECT_TRUE(strap->isInvisForPig());
}

TEST_F(Platforms, ThePictureIsTheLastTextureStretchedToTheBody) {
  // The body is twice the picture's size each way, so the image must be stretched while its
  // texture keeps its own width of 102.4.
  auto rock = plank(300, 300, 204.8, 51.2, "game.rockItems.RockRect80");
  auto image = std::dynamic_pointer_cast<rt::Image>(rock->view());
  ASSERT_NE(image, nullptr);
  ASSERT_NE(image->texture(), nullptr);
  EXPECT_DOUBLE_EQ(image->texture()->width(), 102.4) << "RockRect80Clip0002, the last of the sequence";
  EXPECT_NEAR(image->width(), 204.8, 1e-9);
  EXPECT_NEAR(image->height(), 51.2, 1e-9);
}

// A plank up to 25.8 high gets a strip. From a width of 51.2 on, the strip leaves 25.6 free at
// each end of the picture; a narrower piece has it over the full width. The 51.1 wide plank
// therefore expects 102.4 from 0, as widths here are in the picture's units, before scaling.
TEST_F(Platforms, ThinPlanksGetATouchStrip) {
  struct Case {
    const char* cls;
    double width, height;
    bool strip;
    double stripWidth, stripLeft;  // in the picture's own units
  } cases[] = {
      {"game.woodItems.WoodRect80", 102.4, 25.8, true, 102.4 - 51.2, 25.6},
      {"game.woodItems.WoodRect80", 102.4, 25.81, false, 0, 0},
      {"game.woodItems.WoodRect80", 51.2, 25.6, true, 102.4 - 51.2, 25.6},
      {"game.woodItems.WoodRect80", 51.1, 25.6, true, 102.4, 0},
      {"game.woodItems.WoodSquare20", 25.6, 25.6, true, 25.6, 0},
      {"game.woodItems.WoodSquare40", 51.2, 51.2, false, 0, 0},
      {"game.woodItems.WoodCircle80", 102, 102, false, 0, 0},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(std::string(c.cls) + " " + std::to_string(c.width) + " x " + std::to_string(c.height));
    auto piece = std::dynamic_pointer_cast<WoodPiece>(plank(400, 400, c.width, c.height, c.cls));
    ASSERT_NE(piece, nullptr);
    ASSERT_EQ(piece->touchStrip() != nullptr, c.strip);
    if (!c.strip) continue;
    auto& strip = *piece->touchStrip();
    auto& holder = *piece->viewClip();
    auto b = strip.getBounds(&holder);
    EXPECT_NEAR(b.width, c.stripWidth, 1e-6);
    EXPECT_NEAR(b.x, c.stripLeft, 1e-6);
    // Vertically the strip goes by the body's height: from one height above the picture to one
    // below it, three in all. The holder is moved down by one height to make room at the top.
    EXPECT_NEAR(b.height, 3 * c.height, 1e-6);
    EXPECT_NEAR(b.y, -c.height, 1e-6);
    EXPECT_NEAR(holder.y(), c.height, 1e-6);
    // Invisible, yet it still takes touches, as the tap above the plank in a later test shows.
    EXPECT_EQ(strip.alpha(), 0);
  }
}

TEST_F(Platforms, ATapOnWoodRemovesItAndTheJointsThatHoldIt) {
  auto board = plank(400, 300);
  auto left = level.build<BasePlatform>("game.rockItems.RockSquare100", {{"x", 250}, {"y", 300}, {"width", 128},
                                                                          {"height", 128}, {"isDynamic", true}});
  // The board is the first body of one joint and the second body of the other, so the release has
  // to find joints from either side.
  auto owned = pin(board->body(), level.world().staticBody(), {360, 300});
  auto other = pin(left->body(), board->body(), {340, 300});
  auto bare = level.world().createPivot(board->body(), level.world().staticBody(), {440, 300});
  level.frames(1);
  // Reading the sounds also discards them, so the next reading holds only what the tap caused.
  level.sounds();

  level.tap(400, 300);
  EXPECT_EQ(level.sounds(), std::vector<std::string>{"RemovePlatform"});
  // The tap only marks the objects. They leave the level in the next frame's update, which is why
  // `removed` is checked after it.
  EXPECT_TRUE(board->kill());
  EXPECT_TRUE(owned->kill());
  EXPECT_TRUE(other->kill());
  EXPECT_FALSE(bare->active()) << "a bare constraint is switched off at once";
  // The board lets go of its constraints within the tap itself, before the joint objects are taken
  // out.
  EXPECT_TRUE(board->body()->constraints().empty());
  EXPECT_TRUE(level.h.logged("system Error: ZuvoTandrilGameFrameworkDepositaryManager.getParticle: no particle store 'hide'"))
      << "the hide particles were asked for";

  level.frames(1);
  EXPECT_TRUE(board->removed());
  EXPECT_TRUE(owned->removed());
  EXPECT_TRUE(other->removed());
  EXPECT_FALSE(left->removed()) << "the piece at the other end stays";
  EXPECT_TRUE(left->body()->constraints().empty());
  EXPECT_FALSE(other->constraint->inWorld());
  level.frames(5);  // the world steps on without the freed joints
  // The block is dynamic and only the joint to the static board held it up, so falling proves that
  // the joint no longer acts.
  EXPECT_GT(left->y(), 300) << "freed, the loose block falls";
}

TEST_F(Platforms, TheStripOnePlankAboveTakesTheTapAndTheEndsDoNot) {
  auto board = plank(400, 300);
  level.frames(1);
  // The strip spans x 374.4 to 425.6 and y 261.6 to 338.4, while the picture's top is at 287.2.
  // This point, (360, 269.28), is high enough for the strip but left of it.
  level.tap(360, 300 - 25.6 * 1.2);  // above the picture, beyond the end of the strip
  EXPECT_FALSE(board->kill());
  // At (420, 264.16) the tap misses the picture and lands just inside the strip's upper right
  // corner.
  level.tap(420, 300 - 25.6 * 1.4);  // within the strip, one plank height above
  EXPECT_TRUE(board->kill());
}

TEST_F(Platforms, ASecondTapOnAMarkedPlankOnlyRepeatsItsSoundAndParticles) {
  auto board = plank(400, 300);
  auto joint = pin(board->body(), level.world().staticBody(), {400, 300});
  level.frames(1);
  level.tap(400, 300);
  level.sounds();
  // No frame runs between the taps, so the board is still on the stage and can be touched again
  // although it is marked.
  joint->setKill(false);  // would be marked again if the second tap released joints anew
  level.tap(400, 300);
  EXPECT_EQ(level.sounds(), std::vector<std::string>{"RemovePlatform"});
  EXPECT_FALSE(joint->kill());
}

TEST_F(Platforms, RockTakesNoTapAndATouchableRockShieldsTheWoodBeneath) {
  auto board = plank(400, 300);
  auto rock = level.build<BasePlatform>("game.rockItems.RockSquare100",
                                        {{"x", 600}, {"y", 300}, {"width", 128}, {"height", 128}});
  // The cover spans x 380 to 420 in a higher group than the board's 2, so it lies on top. It takes
  // the touch and does nothing with it, and the wood below never gets it.
  auto cover = level.build<BasePlatform>("game.rockItems.RockSquare100", {{"x", 400}, {"y", 300}, {"width", 40},
                                                                           {"height", 40}, {"touchable", true},
                                                                           {"group", 3}});
  level.frames(1);
  level.sounds();
  level.tap(600, 300);
  level.tap(400, 300);
  EXPECT_FALSE(rock->kill());
  EXPECT_FALSE(cover->kill());
  EXPECT_FALSE(board->kill());
  EXPECT_TRUE(level.sounds().empty());
  // The board reaches to x 451.2, so this point is on its picture but clear of the cover, proving
  // that the board itself could be tapped all along.
  level.tap(440, 300);  // beside the cover
  EXPECT_TRUE(board->kill());
}

TEST_F(Platforms, RockShowsHideParticlesOnlyWhenTakenOutDuringPlay) {
  auto held = level.build<BasePlatform>("game.rockItems.RockSquare100",
                                        {{"x", 600}, {"y", 300}, {"width", 128}, {"height", 128}});
  auto stays = level.build<BasePlatform>("game.rockItems.RockSquare100",
                                         {{"x", 200}, {"y", 300}, {"width", 128}, {"height", 128}});
  auto board = plank(400, 500);
  level.frames(1);
  const std::string hide = "system Error: ZuvoTandrilGameFrameworkDepositaryManager.getParticle: no particle store 'hide'";
  // The harness has no particle store, so each request for the hide particles leaves exactly one
  // such line in the log, and counting lines counts requests.
  auto count = [&] { return std::count(level.h.lines().begin(), level.h.lines().end(), hide); };
  held->killWidthJoints();
  EXPECT_EQ(count(), 0) << "not before the engine takes it out";
  level.frames(1);
  EXPECT_EQ(count(), 1);
  level.sounds();
  // Teardown removes pieces too, but must stay silent: the count remains at the one from `held`.
  level.qor->clearState();  // the level is torn down
  EXPECT_TRUE(stays->removed());
  EXPECT_TRUE(board->removed());
  EXPECT_EQ(count(), 1);
  EXPECT_TRUE(level.sounds().empty());
}

TEST_F(Platforms, HardLandingsAreHeardAboveFiftyTimesTheFoodsMass) {
  auto board = plank(400, 500);
  auto apple = level.build<game::food::BaseFood>("game.food.Apple", {{"x", 100}, {"y", 100}});
  auto melon = level.build<game::food::BaseFood>("game.food.Melon", {{"x", 200}, {"y", 100}});
  auto eaten = level.build<game::food::BaseFood>("game.food.Apple", {{"x", 300}, {"y", 100}});
  // Food that is already being destroyed makes no landing sound, however hard the hit; its case
  // below uses twenty times the threshold.
  eaten->initDestroing();
  level.sounds();
  const double mass = apple->foodMass();
  // An apple of radius 26 has a mass of about 2.124, which puts its threshold near 106.2.
  ASSERT_NEAR(mass, 3.14159265 * 26 * 26 / 1000, 1e-3);
  // The limit itself is silent, so the first case needs a quotient of exactly 50. Rounding just
  // above it would make the sound play and fail the case for the wrong reason.
  ASSERT_EQ(50 * mass / mass, 50.0) << "exactly at the threshold";
  struct Case {
    std::shared_ptr<game::food::BaseFood> food;
    double impulse;
    std::vector<std::string> heard;
  } cases[] = {
      {apple, 50 * mass, {}},
      {apple, 50 * mass * (1 + 1e-9), {"regularFoodFall"}},
      {apple, 80 * mass, {"regularFoodFall"}},
      {melon, 50 * melon->foodMass(), {}},
      {melon, 50.01 * melon->foodMass(), {"bigFoodFall"}},
      {eaten, 1000 * mass, {}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.food->name() + " at " + std::to_string(c.impulse));
    // Called directly, without a contact, so that the impulse is exactly the one in the table.
    board->touchFood(*c.food, c.impulse);
    EXPECT_EQ(level.sounds(), c.heard);
  }
}

TEST_F(Platforms, AFoodDroppedOnAPlankComesToRestAndIsHeardOnlyWhenItLands) {
  auto board = plank(400, 500);
  auto apple = level.build<game::food::BaseFood>("game.food.Apple", {{"x", 400}, {"y", 200}});
  // What the platform rule does: the impulse of the contact's first step.
  level.world().addBeginListener([&](const engine::physics::Interaction& i) {
    if (i.collision) board->touchFood(*apple, i.impulseLength());
  });
  level.sounds();
  level.frames(30);
  auto landed = level.sounds();
  ASSERT_FALSE(landed.empty());
  // Only the first sound is fixed, since a bounce may add more landings within these frames.
  EXPECT_EQ(landed.front(), "regularFoodFall");
  level.frames(120);
  // At rest the apple's centre is above the plank's by half the plank's height and the apple's
  // radius: 500 - 12.8 - 26 = 461.2.
  EXPECT_NEAR(apple->y(), 500 - 12.8 - 26, 1.0);
  EXPECT_LT(apple->body()->velocity().length(), 1.0);
  // Drops the sounds of any bounces while settling, so the last check hears only the second of
  // rest that follows.
  level.sounds();
  level.frames(60);
  EXPECT_TRUE(level.sounds().empty()) << "a food at rest makes no sound";
}

}  // namespace
