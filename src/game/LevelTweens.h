#pragma once
// The level tween engine: level objects run their frame-counted tweens on it,
// apart from the screens' tweens. It counts GPU frames, also while the level
// engine's running flag is off; the main class pauses it while the game is
// deactivated. Made on first use.
#include "runtime/tween/TweenEngine.h"

namespace game {

rt::TweenEngine& levelTweens();

}  // namespace game
