/*
 * Binds each food type to a text name in the shared class table, so that food can be named by
 * string in data.
 */
#include "game/food/FoodClasses.h"

#include "game/food/CircleFood.h"
#include "game/food/Jelly.h"
#include "game/food/PolygonFood.h"
#include "games/LevelObjectClasses.h"

namespace game::food {

void registerFoodClasses() {
  auto& classes = games::LevelObjectClasses::instance();
  // RandomItem returns this exact name when it has no list to draw from, so the two must match.
  classes.add<Apple>("game.food.Apple");
  classes.add<Apr>("game.food.Apr");
  classes.add<Coconut>("game.food.Coconut");
  classes.add<Fish>("game.food.Fish");
  classes.add<Grape>("game.food.Grape");
  classes.add<Ham>("game.food.Ham");
  classes.add<Jelly>("game.food.Jelly");
  classes.add<Melon>("game.food.Melon");
  classes.add<Pepper>("game.food.Pepper");
}

}  // namespace game::food
