#pragma once
// The particle store "boom": the burst of a bump into a bathyscaphe.
#include "depositary/GameParticleDepositary.h"

namespace depositary {

class GameParticleBoomDepositary : public GameParticleDepositary {
 public:
  static constexpr const char* NAME = "boom";
  GameParticleBoomDepositary() : GameParticleDepositary(NAME) {}
};

}  // namespace depositary
