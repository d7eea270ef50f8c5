/*
 * Ties the pigs' layout names to their C++ classes in the shared registry, which must happen
 * before a layout names them.
 */
#include "game/bad/BadClasses.h"

#include "game/bad/CrazyPig.h"
#include "game/bad/Pig.h"
#include "games/LevelObjectClasses.h"

namespace game::bad {

void registerBadClasses() {
  auto& classes = games::LevelObjectClasses::instance();
  classes.add<Pig>("game.bad.Pig");
  classes.add<CrazyPig>("game.bad.CrazyPig");
}

}  // namespace game::bad
