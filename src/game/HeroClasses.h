#pragma once
// Registers the bear under its qualified name "game.Hero".
namespace game {

void registerHeroClasses();

}  // namespace game
