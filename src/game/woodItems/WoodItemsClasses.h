#pragma once
// Registers the wood members under their qualified names ("game.woodItems.WoodRect80").
namespace game::woodItems {

void registerWoodItemsClasses();

}  // namespace game::woodItems
