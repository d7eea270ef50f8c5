/*
 * Keeps the single context, built on first use, and drives each frame through it. A frame runs
 * posted calls, then timers, then the native listeners and delays, and last the GPU phases if the
 * GPU is running. Time comes from the virtual clock or SDL, chosen at each call.
 */
#include "runtime/core/Runtime.h"

#include <SDL.h>

#include <chrono>

#include "runtime/core/MainThreadPost.h"
#include "runtime/platform/FakePlatform.h"

namespace rt {

namespace {
std::unique_ptr<Runtime>& slot() {
  static std::unique_ptr<Runtime> runtime;
  return runtime;
}
}  // namespace

Runtime::Runtime()
    : nativeDelays_([this] { return nativeFrames_; }), gpuDelays_([this] { return gpuFrames_; }) {}

Runtime& Runtime::instance() {
  auto& s = slot();
  if (!s) s.reset(new Runtime());
  return *s;
}

void Runtime::reset() { slot().reset(new Runtime()); }

double Runtime::nowMs() const {
  if (virtualClock_) return virtualNow_;
  return static_cast<double>(SDL_GetTicks64());
}

double Runtime::epochMs() const {
  if (virtualClock_) return epochAtZero_ + virtualNow_;
  using namespace std::chrono;
  return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

Platform& Runtime::platform() {
  if (!platform_) platform_ = std::make_shared<FakePlatform>();
  return *platform_;
}

void Runtime::runFrame(double dtSeconds) {
  runMainThreadPosts();
  timers_.tick(nowMs());
  // Counted before the dispatch, so listeners and the delay queue see this frame's number.
  ++nativeFrames_;
  nativeEnterFrame_.dispatch();
  nativeDelays_.tick();
  if (!gpuRunning_) return;
  ++gpuFrames_;
  for (int p = 0; p < static_cast<int>(GpuPhase::Count); ++p) {
    gpuPhases_[p].dispatch(dtSeconds);
    // Delayed calls run after the listeners of their phase and before Engine and Draw.
    if (static_cast<GpuPhase>(p) == GpuPhase::Delays) gpuDelays_.tick();
  }
}

}  // namespace rt
