#pragma once
// Runs a call on a runtime frame after the current one: never inside the
// requesting call and never in the frame that is running when it is requested.
#include <functional>

#include "runtime/core/Lifetime.h"

namespace rt {

void onLaterFrame(std::function<void()> fn, LifeToken owner = foreverToken());

}  // namespace rt
