#pragma once
// The game's font store: no bitmap font; registers the vector font that text
// fields name "Rumpelstiltskin Regular" (the file given in fonts/fonts.json).
#include "tandril/depositary/ZuvoTandrilGameFrameworkAbstractFontDepositary.h"

namespace depositary {

class GameFontDepositary : public tandril::depositary::ZuvoTandrilGameFrameworkAbstractFontDepositary {
 public:
  GameFontDepositary();
  // The font name and the file of the data folder that stands for it.
  static VectorFont MainFont();
};

}  // namespace depositary
