#pragma once
// Registers the rock members under their qualified names ("game.rockItems.RockRect80").
namespace game::rockItems {

void registerRockItemsClasses();

}  // namespace game::rockItems
