#pragma once
// The screen store: the two pages of the screens' pictures and the screen and
// help templates.
#include "tandril/depositary/ZuvoTandrilGameFrameworkAbstractAtlasDepositary.h"

namespace depositary {

class GameFormDepositary : public tandril::depositary::ZuvoTandrilGameFrameworkAbstractAtlasDepositary {
 public:
  static constexpr const char* NAME = "depositary";
  static constexpr int PAGES = 2;
  GameFormDepositary();
};

}  // namespace depositary
