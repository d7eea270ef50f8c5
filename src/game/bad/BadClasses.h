#pragma once
// Registers the pigs under their layout names ("game.bad.Pig").
namespace game::bad {

void registerBadClasses();

}  // namespace game::bad
