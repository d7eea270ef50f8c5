#pragma once
// The screen tween engine: screens, popups, the curtain and the overlays
// animate on it, counting GPU frames. Made on first use.
#include "runtime/tween/TweenEngine.h"

namespace tandril {

rt::TweenEngine& screenTweens();

}  // namespace tandril
