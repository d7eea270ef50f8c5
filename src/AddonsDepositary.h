#pragma once
// The platform layer's own atlas store "addon_atlas": no pages, no library and
// no dictionary; its users draw the program's own symbols through it.
#include "tandril/depositary/ZuvoTandrilGameFrameworkAbstractAtlasDepositary.h"

class AddonsDepositary : public tandril::depositary::ZuvoTandrilGameFrameworkAbstractAtlasDepositary {
 public:
  static constexpr const char* NAME = "addon_atlas";
  AddonsDepositary() : ZuvoTandrilGameFrameworkAbstractAtlasDepositary(NAME, std::vector<tandril::depositary::AtlasDescription>{}, tandril::depositary::AtlasPages{}) {}
};
