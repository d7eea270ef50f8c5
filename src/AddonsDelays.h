#pragma once
// Frame-counted deferred calls of the platform layer. `delay` counts frames of
// the GPU display list (only while the renderer runs); `delayNative` counts
// the runtime's own frames. 0 and 1 both mean the next frame, n the n-th frame
// after the request, also when the request is made during a frame. Calls due
// in one frame run in request order; none can be cancelled; a call whose owner
// has gone is skipped.
#include <cstdint>
#include <functional>

#include "runtime/core/Lifetime.h"

namespace addons {

void delay(std::function<void()> fn, std::uint32_t frames = 1, rt::LifeToken owner = rt::foreverToken());
void delayNative(std::function<void()> fn, std::uint32_t frames = 1, rt::LifeToken owner = rt::foreverToken());

}  // namespace addons
