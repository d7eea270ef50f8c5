#pragma once
// The particle store "bubble": the diving hero's lasting bubbles.
#include "depositary/GameParticleDepositary.h"

namespace depositary {

class GameParticleBubbleDepositary : public GameParticleDepositary {
 public:
  static constexpr const char* NAME = "bubble";
  GameParticleBubbleDepositary() : GameParticleDepositary(NAME) {}
};

}  // namespace depositary
