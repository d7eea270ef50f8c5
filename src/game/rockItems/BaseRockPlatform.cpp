#include "game/rockItems/BaseRockPlatform.h"

#include "games/GameEngine.h"

namespace game::rockItems {

void BaseRockPlatform::destroy() {
  // Marked: removed during play, not torn down with the level.
  if (kill()) games::GameEngine::instance().showHideParticles(*this);
  BasePlatform::destroy();
}

}  // namespace game::rockItems
