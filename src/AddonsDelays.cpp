#include "AddonsDelays.h"

#include <memory>

#include "runtime/core/Runtime.h"

namespace addons {

namespace {

struct Counted {
  bool gpu;
  std::uint64_t requestedIn;
  std::uint64_t frames;
  std::function<void()> fn;
};

std::uint64_t frameNumber(bool gpu) {
  auto& runtime = rt::Runtime::instance();
  return gpu ? runtime.gpuFrames() : runtime.nativeFrames();
}

// The queue ticks once a frame; a request made in a frame before its queue
// ticked would be counted in that frame too, so the call checks how many
// frames have really begun since the request and waits out the rest.
void schedule(std::shared_ptr<Counted> c, std::uint64_t frames, rt::LifeToken owner) {
  auto& runtime = rt::Runtime::instance();
  auto& queue = c->gpu ? runtime.gpuDelays() : runtime.nativeDelays();
  queue.request(
      [c, owner] {
        std::uint64_t elapsed = frameNumber(c->gpu) - c->requestedIn;
        if (elapsed < c->frames) {
          schedule(c, c->frames - elapsed, owner);
          return;
        }
        c->fn();
      },
      static_cast<std::uint32_t>(frames), owner);
}

void request(bool gpu, std::function<void()> fn, std::uint32_t frames, rt::LifeToken owner) {
  auto c = std::make_shared<Counted>(Counted{gpu, frameNumber(gpu), frames == 0 ? 1u : frames, std::move(fn)});
  std::uint64_t n = c->frames;
  schedule(std::move(c), n, std::move(owner));
}

}  // namespace

void delay(std::function<void()> fn, std::uint32_t frames, rt::LifeToken owner) {
  request(true, std::move(fn), frames, std::move(owner));
}

void delayNative(std::function<void()> fn, std::uint32_t frames, rt::LifeToken owner) {
  request(false, std::move(fn), frames, std::move(owner));
}

}  // namespace addons
