#include "game/LevelClasses.h"

#include "game/food/FoodClasses.h"

namespace game {

// One line per package: game::food::registerFoodClasses() and so on, each in
// its package's folder.
void registerLevelClasses() {
  food::registerFoodClasses();
}

}  // namespace game
