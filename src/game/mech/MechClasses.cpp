/*
 * Fills the shared class registry with six mechanism types, each under a string made of the
 * "game.mech." prefix and its C++ class name, so a layout can ask for it by that string.
 */
#include "game/mech/MechClasses.h"

#include "game/mech/Cannon.h"
#include "game/mech/Chain.h"
#include "game/mech/Cushion.h"
#include "game/mech/Fan.h"
#include "game/mech/Juicer.h"
#include "game/mech/Tramplin.h"
#include "games/LevelObjectClasses.h"

namespace game::mech {

void registerMechClasses() {
  auto& classes = games::LevelObjectClasses::instance();
  classes.add<Chain>("game.mech.Chain");
  classes.add<Cannon>("game.mech.Cannon");
  classes.add<Cushion>("game.mech.Cushion");
  classes.add<Fan>("game.mech.Fan");
  classes.add<Juicer>("game.mech.Juicer");
  classes.add<Tramplin>("game.mech.Tramplin");
}

}  // namespace game::mech
