#pragma once
// The game's main atlas store "depositary_game": the three pages of level
// objects, level backgrounds and help pictures with their atlas descriptions,
// and the baked layout dictionary of the levels and diving figures. The asset
// store manager makes it ninth of the ten stores, before the screen store, so
// lookups through every store ask it first.
#include "tandril/depositary/ZuvoTandrilGameFrameworkAbstractAtlasDepositary.h"

namespace depositary {

class GameDepositary : public tandril::depositary::ZuvoTandrilGameFrameworkAbstractAtlasDepositary {
 public:
  static constexpr const char* NAME = "depositary_game";
  static constexpr int PAGES = 3;

  // The built atlas descriptions and pages, in page order (read once).
  static const tandril::depositary::AtlasDescription& xml1() { return description(0); }
  static const tandril::depositary::AtlasDescription& xml2() { return description(1); }
  static const tandril::depositary::AtlasDescription& xml3() { return description(2); }
  static const tandril::depositary::AtlasPage& png1() { return page(0); }
  static const tandril::depositary::AtlasPage& png2() { return page(1); }
  static const tandril::depositary::AtlasPage& png3() { return page(2); }
  // The layout dictionary: entries keyed by clip name; null when its file is missing.
  const tandril::depositary::LayoutDictionary& str() const { return _str; }

  GameDepositary();

 private:
  GameDepositary(tandril::depositary::LayoutDictionary dictionary);
  static const tandril::depositary::DataPages& pages();
  static const tandril::depositary::AtlasDescription& description(int i) { return pages().descriptions.at(i); }
  static const tandril::depositary::AtlasPage& page(int i) { return pages().pages.high.at(i); }

  tandril::depositary::LayoutDictionary _str;
};

}  // namespace depositary
