#pragma once
// The particle store "food": crumbs of food being eaten.
#include "depositary/GameParticleDepositary.h"

namespace depositary {

class GameParticleFoodDepositary : public GameParticleDepositary {
 public:
  static constexpr const char* NAME = "food";
  GameParticleFoodDepositary() : GameParticleDepositary(NAME) {}
};

}  // namespace depositary
