/*
 * Makes Hero available to whatever creates level objects by class name.
 */
#include "game/HeroClasses.h"

#include "game/Hero.h"
#include "games/LevelObjectClasses.h"

namespace game {

void registerHeroClasses() { games::LevelObjectClasses::instance().add<Hero>("game.Hero"); }

}  // namespace game
