#pragma once
// The base of the game's particle stores: the emitter description built into
// the program ("particles/<name>.xml") and the picture of the data folder
// ("particles/<name>.png").
#include "tandril/depositary/ZuvoTandrilGameFrameworkAbstractParticleDepositary.h"

namespace depositary {

class GameParticleDepositary : public tandril::depositary::ZuvoTandrilGameFrameworkAbstractParticleDepositary {
 protected:
  explicit GameParticleDepositary(const std::string& name);
};

}  // namespace depositary
