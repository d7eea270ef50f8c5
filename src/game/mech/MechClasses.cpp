#include "game/mech/MechClasses.h"

#include "game/mech/Chain.h"
#include "games/LevelObjectClasses.h"

namespace game::mech {

void registerMechClasses() {
  auto& classes = games::LevelObjectClasses::instance();
  classes.add<Chain>("game.mech.Chain");
}

}  // namespace game::mech
