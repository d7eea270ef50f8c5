#pragma once
// Registers the food classes under their qualified names ("game.food.Apple").
namespace game::food {

void registerFoodClasses();

}  // namespace game::food
