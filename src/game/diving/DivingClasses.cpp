/*
 * Ties three qualified class names to their C++ types in the shared registry, which must happen
 * before anything looks them up there.
 */
#include "game/diving/DivingClasses.h"

#include "game/diving/FallPig.h"
#include "game/diving/RandomItem.h"
#include "games/LevelObjectClasses.h"

namespace game::diving {

void registerDivingClasses() {
  auto& classes = games::LevelObjectClasses::instance();
  classes.add<RandomItem>("game.diving.RandomItem");
  classes.add<FallPig>("game.diving.FallPig");
  classes.add<CrazyFallPig>("game.diving.CrazyFallPig");
}

}  // namespace game::diving
