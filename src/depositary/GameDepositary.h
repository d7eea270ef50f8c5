#pragma once
// The game's main atlas store: the three pages of level objects, level
// backgrounds and help pictures, and the level and figure layouts.
#include "tandril/depositary/ZuvoTandrilGameFrameworkAbstractAtlasDepositary.h"

namespace depositary {

class GameDepositary : public tandril::depositary::ZuvoTandrilGameFrameworkAbstractAtlasDepositary {
 public:
  static constexpr const char* NAME = "depositary_game";
  static constexpr int PAGES = 3;
  GameDepositary();
};

}  // namespace depositary
