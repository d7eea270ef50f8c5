#include "game/LevelClasses.h"

#include "game/HeroClasses.h"
#include "game/bad/BadClasses.h"
#include "game/diving/DivingClasses.h"
#include "game/food/FoodClasses.h"
#include "game/joints/JointClasses.h"
#include "game/mech/MechClasses.h"
#include "game/rockItems/RockItemsClasses.h"
#include "game/stars/StarClasses.h"
#include "game/woodItems/WoodItemsClasses.h"

namespace game {

// One line per package: game::food::registerFoodClasses() and so on, each in
// its package's folder.
void registerLevelClasses() {
  registerHeroClasses();
  food::registerFoodClasses();
  rockItems::registerRockItemsClasses();
  woodItems::registerWoodItemsClasses();
  joints::registerJointClasses();
  mech::registerMechClasses();
  bad::registerBadClasses();
  stars::registerStarClasses();
  diving::registerDivingClasses();
}

}  // namespace game
