#include "game/LevelTweens.h"

namespace game {

rt::TweenEngine& levelTweens() {
  static rt::TweenEngine engine;
  return engine;
}

}  // namespace game
