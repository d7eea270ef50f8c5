#pragma once
// The game's sound store "depositary_media": the sound library of "dep/snd/"
// (its manifest "sound.json" and the sound files beside it). The kids edition
// takes the library in at construction, the full edition loads it by path.
#include "tandril/depositary/ZuvoTandrilGameFrameworkAbstractMediaDepositary.h"

namespace depositary {

class GameMediaDepositary : public tandril::depositary::ZuvoTandrilGameFrameworkAbstractMediaDepositary {
 public:
  static constexpr const char* NAME = "depositary_media";
  static constexpr const char* FOLDER = "dep/snd";
  static constexpr const char* PATH = "dep/snd/sound.json";
  GameMediaDepositary();
};

}  // namespace depositary
