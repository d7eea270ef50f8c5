#pragma once
// Registers the mechanism classes under their layout names ("game.mech.Chain").
namespace game::mech {

void registerMechClasses();

}  // namespace game::mech
