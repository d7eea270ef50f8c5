// The contact rules of the hero, food, platforms and stars in a running
// puzzle level: the bear eats what touches it, the mouth zone follows the
// food around it, and stars are collected once and only by collectors.
#include "game/ContactsProcessor.h"

#include <gtest/gtest.h>

#include "game/Hero.h"
#include "game/LevelObjectsHarness.h"
#include "game/food/BaseFood.h"
#include "game/stars/StandingStar.h"

namespace {

using game::Hero;
using game::food::BaseFood;
using game::stars::StandingStar;
using leveltest::LevelObjects;

class ContactsProcessorTest : public ::testing::Test {
 protected:
  std::shared_ptr<BaseFood> food(const char* cls, double x, double y) {
    return level.build<BaseFood>(cls, {{"x", x}, {"y", y}});
  }
  std::shared_ptr<StandingStar> star(double x, double y) {
    return level.build<StandingStar>("game.stars.StandingStar", {{"x", x}, {"y", y}, {"width", 61}, {"height", 58}});
  }
  std::shared_ptr<Hero> bear(double x, double y) {
    auto hero = level.build<Hero>("game.Hero", {{"x", x}, {"y", y}, {"width", 124}, {"height", 132}});
    level.state->setHero(hero);
    return hero;
  }

  LevelObjects level;
};

TEST_F(ContactsProcessorTest, TheBearEatsARegularFoodThatFallsIntoItAndOnlyThat) {
  auto hero = bear(500, 500);
  auto apple = food("game.food.Apple", 500, 300);
  auto eaten = food("game.food.Apple", 700, 300);
  eaten->initDestroing();  // already on its way into a mouth
  eaten->body()->setType(engine::physics::BodyType::Dynamic);
  eaten->setX(500);
  eaten->setY(200);
  int good = 0;
  hero->eatGoodFoodSignal.add([&](const std::shared_ptr<game::food::BaseGoodFood>&) { ++good; });
  level.frames(30);
  EXPECT_EQ(apple->actionState(), BaseFood::DESTROING);
  EXPECT_EQ(good, 1);
  EXPECT_EQ(hero->actionState(), Hero::EAT);
}

TEST_F(ContactsProcessorTest, TheMouthZoneNotesFoodThatComesNearAndForgetsItWhenItLeaves) {
  auto hero = bear(500, 500);
  auto apple = food("game.food.Apple", 620, 380);
  apple->body()->setType(engine::physics::BodyType::Kinematic);
  level.frames(1);
  EXPECT_TRUE(hero->itemsInFoodSensor().empty());
  apple->setX(560);
  level.frames(1);
  ASSERT_EQ(hero->itemsInFoodSensor().size(), 1u);
  EXPECT_EQ(hero->itemsInFoodSensor().front(), apple);
  apple->setX(800);
  level.frames(1);
  EXPECT_TRUE(hero->itemsInFoodSensor().empty());
}

TEST_F(ContactsProcessorTest, AStarTouchedByTwoFoodsInOneStepCountsOnce) {
  auto target = star(400, 300);
  // Side by side, they reach the star in the same step.
  food("game.food.Apple", 370, 150);
  food("game.food.Apple", 430, 150);
  level.frames(30);
  EXPECT_TRUE(target->isTouched());
  EXPECT_EQ(level.state->starsCount(), 1);
}

TEST_F(ContactsProcessorTest, TheBearCollectsAStarItsMouthZoneAloneDoesNot) {
  bear(500, 500);
  auto near = star(500, 560);   // under the bear's body
  auto zone = star(600, 500);   // 100 px away: only the mouth zone reaches it
  level.build("game.rockItems.RockRect80", {{"x", 800}, {"y", 300}, {"width", 102.4}, {"height", 25.6}});
  auto onRock = star(800, 300);  // platforms collect nothing
  level.frames(5);
  EXPECT_TRUE(near->isTouched());
  EXPECT_FALSE(zone->isTouched());
  EXPECT_FALSE(onRock->isTouched());
  EXPECT_EQ(level.state->starsCount(), 1);
}

TEST_F(ContactsProcessorTest, OutsideAPuzzleOrDivingLevelNothingCollectsAStar) {
  auto plain = std::make_shared<game::states::BaseLevelState>(level.container);
  level.state = plain;
  level.qor->setState(plain);
  auto target = star(400, 300);
  food("game.food.Apple", 400, 200);
  level.frames(20);
  EXPECT_FALSE(target->isTouched());
}

}  // namespace
