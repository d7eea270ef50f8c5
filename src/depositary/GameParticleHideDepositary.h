#pragma once
// The particle store "hide": chips of a removed platform or chain.
#include "depositary/GameParticleDepositary.h"

namespace depositary {

class GameParticleHideDepositary : public GameParticleDepositary {
 public:
  static constexpr const char* NAME = "hide";
  GameParticleHideDepositary() : GameParticleDepositary(NAME) {}
};

}  // namespace depositary
