#pragma once
// Registers the star classes under their layout names ("game.stars.StandingStar").
namespace game::stars {

void registerStarClasses();

}  // namespace game::stars
