#include "game/LevelClasses.h"

#include "game/joints/JointClasses.h"
#include "game/stars/StarClasses.h"

namespace game {

// One line per package: game::food::registerFoodClasses() and so on, each in
// its package's folder.
void registerLevelClasses() {
  joints::registerJointClasses();
  stars::registerStarClasses();
}

}  // namespace game
