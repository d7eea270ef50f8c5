#pragma once
// The particle store "boom2": the cannon's muzzle flash.
#include "depositary/GameParticleDepositary.h"

namespace depositary {

class GameParticleBoom2Depositary : public GameParticleDepositary {
 public:
  static constexpr const char* NAME = "boom2";
  GameParticleBoom2Depositary() : GameParticleDepositary(NAME) {}
};

}  // namespace depositary
