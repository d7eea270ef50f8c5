/*
 * Forwards each request to the runtime's GPU or native delay queue, moving the callback and the
 * owner token along; the counting is left to those queues.
 */
#include "AddonsDelays.h"

#include "runtime/core/Runtime.h"

namespace addons {

void delay(std::function<void()> fn, std::uint32_t frames, rt::LifeToken owner) {
  rt::Runtime::instance().gpuDelays().request(std::move(fn), frames, std::move(owner));
}

void delayNative(std::function<void()> fn, std::uint32_t frames, rt::LifeToken owner) {
  rt::Runtime::instance().nativeDelays().request(std::move(fn), frames, std::move(owner));
}

}  // namespace addons
