#pragma once
// Fills the registry of level-object classes (games::LevelObjectClasses) with
// every class that layouts and the diving code create by qualified name.
// Called once by GameQor's construction; each package registers its own.
namespace game {

void registerLevelClasses();

}  // namespace game
