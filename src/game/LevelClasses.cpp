#include "game/LevelClasses.h"

namespace game {

// One line per package: game::food::registerFoodClasses() and so on, each in
// its package's folder.
void registerLevelClasses() {}

}  // namespace game
