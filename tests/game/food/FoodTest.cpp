// Food in a level: each class's body, picture and name, the spin damping, the
// floating form of diving levels, the destroying state, the polygon bodies of
// the ham and the fish, and the jelly's soft ring.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Constraint.h"
#include "engine/view/StateView.h"
#include "game/BasePlatform.h"
#include "game/LevelObjectsHarness.h"
#include "game/Settings.h"
#include "game/food/BaseBadFood.h"
#include "game/food/BaseGoodFood.h"
#include "game/food/Jelly.h"
#include "game/food/PolygonFood.h"

namespace {

using engine::physics::BodyType;
using engine::physics::Shape;
using engine::physics::Vec2;
using game::food::BaseFood;
using leveltest::LevelObjects;

// Shared set-up for food in an ordinary level, with gravity and solid contacts. Tests make food
// through the two food() helpers and then drive it through its body, the level's frames or a
// second initialize().
class Food : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The two apple textures differ in width, 10 and 52, so the picture test can tell which of
    // them was chosen.
    leveltest::storePictures() = {{"AppleClip0001", 10, 10}, {"AppleClip0002", 52, 52}, {"HamClip", 88, 40},
                                  {"FishClip", 86, 37},      {"WoodRect80Clip", 102.4, 25.6}};
  }
  // All food is built under the same instance name, leaf7, so a name() that returns the class name
  // can't have come from the layout.
  std::shared_ptr<BaseFood> food(const std::string& cls, rt::Record params, LevelObjects& in) {
    return in.build<BaseFood>("game.food." + cls, std::move(params), "leaf7");
  }
  std::shared_ptr<BaseFood> food(const std::string& cls, double x = 300, double y = 300) {
    // The width and height passed here don't describe the food. They stand in for what a layout
    // may carry and must not affect the body.
    return food(cls, {{"x", x}, {"y", y}, {"width", 200}, {"height", 10}, {"rotation", 0}}, level);
  }
  LevelObjects level;
};

// The size belongs to the class: each row passes a radius of 99 along with a width and height, and
// the body must still have the radius in the table. No group is passed either, so 5 is the
// default.
TEST_F(Food, EachClassHasItsNameKindBodyAndScore) {
  struct Row {
    const char* cls;
    bool good;
    double radius;  // 0: polygons
    std::size_t shapes;
    int score;
  } rows[] = {
      {"Apple", true, 26, 1, 5},   {"Apr", true, 13, 1, 1},    {"Coconut", true, 32, 1, 10},
      {"Melon", true, 38, 1, 0},   {"Grape", true, 9, 1, 0},   {"Pepper", false, 26, 1, 0},
      {"Ham", true, 0, 2, 7},      {"Fish", true, 0, 10, 5},
  };
  for (auto& row : rows) {
    SCOPED_TRACE(row.cls);
    auto f = food(row.cls, {{"x", 300}, {"y", 300}, {"width", 200}, {"height", 10}, {"radius", 99}}, level);
    EXPECT_EQ(f->name(), row.cls);
    // The two casts must give opposite answers, so each food is either good or bad and never both.
    EXPECT_EQ(std::dynamic_pointer_cast<game::food::BaseGoodFood>(f) != nullptr, row.good);
    EXPECT_EQ(std::dynamic_pointer_cast<game::food::BaseBadFood>(f) != nullptr, !row.good);
    EXPECT_EQ(f->actionState(), BaseFood::REGULAR);
    EXPECT_EQ(f->group(), 5u);
    EXPECT_EQ(game::Settings::foodScore(f->name()), row.score);
    auto& body = f->body();
    EXPECT_EQ(body->type(), BodyType::Dynamic);
    EXPECT_TRUE(body->isBullet());
    ASSERT_EQ(body->shapes().size(), row.shapes);
    for (auto& shape : body->shapes()) {
      EXPECT_FALSE(shape->isSensor());
      if (row.radius > 0) {
        EXPECT_EQ(shape->kind(), Shape::Kind::Circle);
        EXPECT_DOUBLE_EQ(shape->radius(), row.radius);
        EXPECT_EQ(shape->material().elasticity, 0.9);
        EXPECT_EQ(shape->material().dynamicFriction, 0.8);
      } else {
        EXPECT_EQ(shape->kind(), Shape::Kind::Polygon);
        EXPECT_EQ(shape->material().elasticity, 0) << "the polygons keep the world's default material";
      }
    }
    f->setKill(true);
  }
}

// Zero is a real group and not a sign that none was given, so it must not turn into the default of
// 5. The two groups use separate layers, which is why each layer holds exactly one child.
TEST_F(Food, TheLayoutsGroupIsKeptZeroIncluded) {
  for (int group : {0, 3}) {
    auto apple = food("Apple", {{"x", 300}, {"y", 300}, {"group", group}}, level);
    EXPECT_EQ(apple->group(), unsigned(group));
    EXPECT_EQ(level.state->view()->layer(group)->numChildren(), 1);
  }
}

TEST_F(Food, ThePictureIsTheLastTextureCentredOnTheFood) {
  auto apple = food("Apple", 400, 200);
  // One frame is needed for the picture to be placed over the body before the bounds are compared.
  level.frames(1);
  auto image = std::dynamic_pointer_cast<rt::Image>(apple->view());
  ASSERT_NE(image, nullptr);
  EXPECT_DOUBLE_EQ(image->texture()->width(), 52);
  auto bounds = image->getBounds(nullptr);
  EXPECT_NEAR(bounds.x + bounds.width / 2, apple->x(), 1e-6);
  EXPECT_NEAR(bounds.y + bounds.height / 2, apple->y(), 1e-6);
}

// The damping depends on the speed, with 20 px a second still counting as moving. After one second
// a spin of 2 is down to 2 * 0.8 = 1.6 at a speed of 20, but to 2 * 0.01 = 0.02 at 19.99.
TEST_F(Food, SpinFadesSlowlyWhileTheFoodMovesAndFastBelowTwentyPixelsASecond) {
  // Without gravity the speed stays where the case sets it. Otherwise falling food would pass the
  // limit of 20 at once and the slow case couldn't be tested.
  level.world().setGravity({0, 0});
  struct Case {
    double speed;
    double keptPerSecond;
  } cases[] = {{20, 0.8}, {19.99, 0.01}, {400, 0.8}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.speed);
    auto apple = food("Apple", 100, 100 + 100 * c.speed / 20);
    apple->body()->setVelocity({c.speed, 0});
    apple->body()->setAngularVelocity(2);
    // As many frames as there are in a second, to match the kept share given per second.
    level.frames(int(game::Settings::fps()));
    EXPECT_NEAR(apple->body()->angularVelocity(), 2 * c.keptPerSecond, 1e-4);
    EXPECT_NEAR(apple->body()->velocity().x, c.speed, 1e-3) << "the food never changes its own speed";
    apple->setKill(true);
  }
}

// Eaten food becomes a kinematic body of sensors: gravity and contacts no longer move it, only the
// velocity it is given.
TEST_F(Food, EatenFoodPassesThroughEverythingAndComesBackRegularFromAPool) {
  auto board = level.build<game::BasePlatform>("game.woodItems.WoodRect80",
                                               {{"x", 300}, {"y", 400}, {"width", 102.4}, {"height", 25.6}});
  auto ham = food("Ham", 300, 300);
  ham->initDestroing();
  EXPECT_EQ(ham->actionState(), BaseFood::DESTROING);
  EXPECT_EQ(ham->body()->type(), BodyType::Kinematic);
  for (auto& shape : ham->body()->shapes()) EXPECT_TRUE(shape->isSensor());
  ham->body()->setVelocity({0, 300});
  // The plank's lower edge is at 400 + 12.8 = 412.8, so a ham below 450 has gone right through it.
  level.frames(20);
  EXPECT_GT(ham->y(), 450) << "through the plank";

  // Called on a used object, as a pool does at hand-out. It has to undo the destroying state as
  // well as place the food.
  ham->initialize({{"x", 200}});
  EXPECT_EQ(ham->actionState(), BaseFood::REGULAR);
  EXPECT_NEAR(ham->x(), 200, 1e-3);
}

// initialize() clears the position and rotation first and then applies what the record holds. A
// value left out therefore falls back to zero and is not carried over from the object's last use.
TEST_F(Food, APooledFishStartsFromRotationZero) {
  auto fish = food("Fish", 300, 300);
  fish->setRotation(45);
  fish->initialize({{"x", 100}, {"y", 200}});
  EXPECT_NEAR(fish->rotation(), 0, 1e-6);
  EXPECT_NEAR(fish->x(), 100, 1e-3);
  EXPECT_NEAR(fish->y(), 200, 1e-3);
  fish->initialize({{"rotation", 30}});
  EXPECT_NEAR(fish->rotation(), 30, 1e-4);
  EXPECT_NEAR(fish->x(), 0, 1e-3) << "position reset before the new parameters";
}

// The polygons are shifted so that the body's origin is their centre of mass, and the picture is
// shifted by the same amount. For the ham, the corner at (-36.43, -19.88) turns by 90 degrees to
// (19.88, -36.43), so around (500, 300) it appears near (519.88, 263.57).
TEST_F(Food, TheHamTurnsAboutItsCentreOfMassWithItsPictureOverItsPolygons) {
  struct Case {
    const char* cls;
    Vec2 centreOfMass;
  } cases[] = {{"Ham", {36.43, 19.88}}, {"Fish", {41.66, 19.98}}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.cls);
    auto f = std::dynamic_pointer_cast<game::food::PolygonFood>(
        food(c.cls, {{"x", 500}, {"y", 300}, {"rotation", 90}}, level));
    ASSERT_NE(f, nullptr);
    EXPECT_NEAR(f->x(), 500, 1e-3);
    EXPECT_NEAR(f->y(), 300, 1e-3);
    auto com = f->body()->localCentreOfMass();
    EXPECT_NEAR(com.x, 0, 1e-3);
    EXPECT_NEAR(com.y, 0, 1e-3);
    EXPECT_NEAR(f->image()->x(), -c.centreOfMass.x, 0.01);
    EXPECT_NEAR(f->image()->y(), -c.centreOfMass.y, 0.01);
    level.frames(1);
    // The picture's top-left corner is the polygons' origin, turned with the body.
    auto corner = f->image()->localToGlobal({0, 0});
    // Worked out from the body after the frame, because gravity has already moved it a little from
    // where it was placed.
    Vec2 expected = f->body()->toWorld({-c.centreOfMass.x, -c.centreOfMass.y});
    EXPECT_NEAR(corner.x, expected.x, 0.05);
    EXPECT_NEAR(corner.y, expected.y, 0.05);
    EXPECT_NEAR(f->rotation(), 90, 1e-3);
    f->setKill(true);
  }
}

TEST_F(Food, OpacityAndScaleStayAtZeroOnceThere) {
  auto apple = food("Apple");
  apple->alpha(0.5);
  apple->scaleX(0.7);
  EXPECT_DOUBLE_EQ(apple->alpha(), 0.5);
  EXPECT_DOUBLE_EQ(apple->scaleX(), 0.7);
  apple->alpha(0);
  apple->alpha(1);
  EXPECT_DOUBLE_EQ(apple->alpha(), 0);
  apple->scaleY(0);
  apple->scaleY(1);
  EXPECT_DOUBLE_EQ(apple->scaleY(), 0);
}

TEST(DivingFood, FloatsThroughEverythingWithoutLosingSpin) {
  // This test doesn't use the Food fixture, so it stores its own picture and builds its own level
  // on a diving state.
  leveltest::storePictures() = {{"WoodRect80Clip", 102.4, 25.6}};
  LevelObjects level([](const rt::ContainerPtr& c) { return std::make_shared<leveltest::DivingTestState>(c); });
  auto board = level.build<game::BasePlatform>("game.woodItems.WoodRect80",
                                               {{"x", 300}, {"y", 400}, {"width", 102.4}, {"height", 25.6}});
  for (const char* cls : {"Apple", "Ham", "Fish"}) {
    SCOPED_TRACE(cls);
    auto f = level.build<BaseFood>(std::string("game.food.") + cls, {{"x", 300}, {"y", 300}});
    EXPECT_TRUE(f->isFlying());
    // In a diving level the shapes are sensors from the start, not only once the food is eaten.
    for (auto& shape : f->body()->shapes()) EXPECT_TRUE(shape->isSensor());
    f->body()->setVelocity({0, 300});
    f->body()->setAngularVelocity(1);
    level.frames(20);
    EXPECT_GT(f->y(), 450) << "through the plank";
    // The spin is unchanged after 20 frames, so the damping of ordinary levels is not applied to
    // floating food.
    EXPECT_NEAR(f->body()->angularVelocity(), 1, 1e-6);
    f->setKill(true);
  }
}

// The jelly is a ring of 16 small bodies with two joints per segment. Its position, sensor state
// and removal must act on the whole ring, so that other code can treat it like any other food.
TEST_F(Food, TheJellyIsASoftRingThatActsAsOneFood) {
  auto board = level.build<game::BasePlatform>("game.woodItems.WoodRect80",
                                               {{"x", 300}, {"y", 500}, {"width", 400}, {"height", 25.6}});
  auto jelly = std::dynamic_pointer_cast<game::food::Jelly>(food("Jelly", 300, 300));
  ASSERT_NE(jelly, nullptr);
  EXPECT_EQ(jelly->name(), "Jelly");
  EXPECT_FALSE(jelly->body()->inWorld()) << "its own body leaves the world";
  ASSERT_EQ(jelly->softBodies().size(), 1u);
  auto& ring = jelly->softBodies().front();
  ASSERT_EQ(ring.segments.size(), 16u);
  EXPECT_EQ(ring.joints.size(), 32u);
  for (auto& s : ring.segments) EXPECT_EQ(s.body->owner(), jelly) << "a touch of a segment is a touch of the jelly";
  EXPECT_NEAR(jelly->x(), 300, 1e-3);
  EXPECT_NEAR(jelly->y(), 300, 1e-3);
  double area = ring.initialArea;
  // The area of a regular 16-sided ring of radius 30: 16 triangles of 0.5 * 30 * 30 * sin(22.5
  // degrees), about 2755 in all.
  EXPECT_NEAR(area, 16 * 0.5 * 30 * 30 * std::sin(2 * 3.14159265358979 / 16), 0.5);

  level.frames(90);
  // The plank's top is half its height, 12.8, above 500, and the ring's radius is 30, so the
  // centre rests near 457. The tolerance of 6 allows for the ring sagging under its weight.
  EXPECT_NEAR(jelly->y(), 500 - 12.8 - 30, 6) << "it fell and rests on the plank";
  EXPECT_NEAR(ring.area(), area, area * 0.15) << "the pressure keeps it round";

  jelly->initDestroing();
  for (auto& b : jelly->foodBodies()) {
    EXPECT_EQ(b->type(), BodyType::Kinematic);
    EXPECT_TRUE(b->shapes().front()->isSensor());
  }
  EXPECT_TRUE(jelly->firstShapeIsSensor());
  jelly->setX(600);
  jelly->setY(100);
  EXPECT_NEAR(jelly->x(), 600, 1e-3);
  EXPECT_NEAR(jelly->y(), 100, 1e-3);
  // A segment lies at most one radius from the centre, so being within 30 of the new y shows that
  // it moved along with the jelly.
  EXPECT_NEAR(ring.segments.front().body->position().y, 100, 30) << "the whole ring moved";

  // A copy of the pointer, taken before the kill. Removal empties the jelly's bodies, and the
  // joint must still be reachable afterwards to check that it was released.
  auto joint = ring.joints.front();
  jelly->setKill(true);
  level.frames(1);
  EXPECT_TRUE(jelly->removed());
  EXPECT_TRUE(jelly->foodBodies().empty());
  EXPECT_FALSE(joint->engaged());
  // Looks through the world itself, not the jelly's own list, since a segment forgotten there
  // would go on colliding without an object behind it.
  for (auto& b : level.world().bodies()) EXPECT_NE(b->owner(), jelly) << "no segment is left";
}

}  // namespace
