#include "runtime/io/LaterFrame.h"

#include <memory>

#include "runtime/core/Runtime.h"

namespace rt {

namespace {

struct Pending {
  std::uint64_t requestedIn;
  std::function<void()> fn;
};

void schedule(std::shared_ptr<Pending> pending, LifeToken owner) {
  // A native delay requested before the delays of the running frame tick would
  // fall due in that same frame; such a call waits one frame more.
  Runtime::instance().nativeDelays().request(
      [pending, owner] {
        if (Runtime::instance().nativeFrames() <= pending->requestedIn) {
          schedule(pending, owner);
          return;
        }
        pending->fn();
      },
      1, owner);
}

}  // namespace

void onLaterFrame(std::function<void()> fn, LifeToken owner) {
  auto pending = std::make_shared<Pending>(Pending{Runtime::instance().nativeFrames(), std::move(fn)});
  schedule(std::move(pending), std::move(owner));
}

}  // namespace rt
