#pragma once
// The particle store "star": sparkles of a collected star.
#include "depositary/GameParticleDepositary.h"

namespace depositary {

class GameParticleStarDepositary : public GameParticleDepositary {
 public:
  static constexpr const char* NAME = "star";
  GameParticleStarDepositary() : GameParticleDepositary(NAME) {}
};

}  // namespace depositary
