/*
 * Adds the standing and the moving star to the shared layout-class registry, each under its
 * "game.stars." name.
 */
#include "game/stars/StarClasses.h"

#include "game/stars/MovingStar.h"
#include "game/stars/StandingStar.h"
#include "games/LevelObjectClasses.h"

namespace game::stars {

void registerStarClasses() {
  auto& classes = games::LevelObjectClasses::instance();
  classes.add<StandingStar>("game.stars.StandingStar");
  classes.add<MovingStar>("game.stars.MovingStar");
}

}  // namespace game::stars
