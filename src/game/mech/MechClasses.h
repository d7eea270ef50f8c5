#pragma once
// Registers the mechanism classes (and the juicer) under their layout names
// ("game.mech.Chain").
namespace game::mech {

void registerMechClasses();

}  // namespace game::mech
