#pragma once
// The runtime context of one run: clocks, frame phases, deferred calls, timers,
// randomness and folders. Single-threaded; everything runs on the main thread.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/core/DelayQueue.h"
#include "runtime/core/Random.h"
#include "runtime/core/Signal.h"
#include "runtime/core/Timer.h"

namespace rt {

class Platform;

// The parts of a GPU frame, in the order they run.
enum class GpuPhase { Animation, Tweens, EnterFrame, Delays, Engine, Draw, Count };

class Runtime {
 public:
  static Runtime& instance();
  // Drops the current context and starts a fresh one (tests).
  static void reset();

  // Milliseconds since start-up: the virtual clock when headless, else SDL's.
  double nowMs() const;
  void useVirtualClock(bool on) { virtualClock_ = on; }
  bool virtualClock() const { return virtualClock_; }
  void advanceVirtualClock(double ms) { virtualNow_ += ms; }
  // Wall-clock time in milliseconds since the Unix epoch. With the virtual
  // clock it moves with `nowMs` from a fixed start that tests may set.
  double epochMs() const;
  void setEpochMs(double ms) { epochAtZero_ = ms - virtualNow_; }

  // The stage frame rate (frames a second); 0 pauses frame pacing.
  double frameRate() const { return frameRate_; }
  void setFrameRate(double fps) { frameRate_ = fps; }

  std::uint64_t nativeFrames() const { return nativeFrames_; }
  std::uint64_t gpuFrames() const { return gpuFrames_; }

  // GPU frames run only while the renderer runs.
  bool gpuRunning() const { return gpuRunning_; }
  void setGpuRunning(bool on) { gpuRunning_ = on; }

  DelayQueue& nativeDelays() { return nativeDelays_; }
  DelayQueue& gpuDelays() { return gpuDelays_; }
  TimerService& timers() { return timers_; }
  Random& random() { return random_; }

  // Native frame listeners (every runtime frame, before the GPU frame).
  Signal<>& nativeEnterFrame() { return nativeEnterFrame_; }
  // Listeners of one part of the GPU frame; the argument is the frame time in seconds.
  Signal<double>& gpuPhase(GpuPhase phase) { return gpuPhases_[static_cast<int>(phase)]; }

  // One runtime frame: timers, native frame, then the GPU frame when it runs.
  void runFrame(double dtSeconds);

  Platform& platform();
  void setPlatform(std::shared_ptr<Platform> platform) { platform_ = std::move(platform); }

  const std::string& dataDir() const { return dataDir_; }
  void setDataDir(std::string dir) { dataDir_ = std::move(dir); }
  const std::string& userDir() const { return userDir_; }
  void setUserDir(std::string dir) { userDir_ = std::move(dir); }

  bool headless() const { return headless_; }
  void setHeadless(bool on) { headless_ = on; }

 private:
  Runtime();

  bool virtualClock_ = true;
  double virtualNow_ = 0;
  double epochAtZero_ = 1.7e12;
  double frameRate_ = 30;
  std::uint64_t nativeFrames_ = 0;
  std::uint64_t gpuFrames_ = 0;
  bool gpuRunning_ = false;
  bool headless_ = true;
  DelayQueue nativeDelays_;
  DelayQueue gpuDelays_;
  TimerService timers_;
  Random random_;
  Signal<> nativeEnterFrame_;
  std::array<Signal<double>, static_cast<int>(GpuPhase::Count)> gpuPhases_;
  std::shared_ptr<Platform> platform_;
  std::string dataDir_ = "data";
  std::string userDir_ = "user";
};

}  // namespace rt
