/*
 * Checks when deferred calls run: first on a bare queue ticked by hand, then through the runtime
 * singleton, whose frames serve a native and a GPU queue, and last through timers driven by the
 * virtual clock. The tests that use the singleton reset it first, because its state would
 * otherwise carry over from one test to the next. Callbacks record what ran in local counters or
 * lists captured by reference.
 */
#include "runtime/core/DelayQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Runtime.h"

namespace {

// The frame (1-based) on which a delay of the given count runs.
int frameOfCall(std::uint32_t frames) {
  rt::DelayQueue q;
  int frame = 0, calledAt = -1;
  // The callback reads frame when it runs, not when it is requested. With a count of 2, the first
  // tick leaves calledAt at -1 and the second stores 2, which ends the loop; a call not run within
  // 10 ticks gives -1.
  q.request([&] { calledAt = frame; }, frames);
  for (frame = 1; frame <= 10 && calledAt < 0; ++frame) q.tick();
  return calledAt;
}

TEST(DelayQueue, CountsFrames) {
  // A count of 0 acts as 1, since the next tick is the earliest a call can run.
  struct Case {
    std::uint32_t frames;
    int expected;
  } cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}};
  for (auto c : cases) EXPECT_EQ(frameOfCall(c.frames), c.expected) << "frames " << c.frames;
}

TEST(DelayQueue, DueCallsRunInRequestOrderAndRequestsDuringAFrameWait) {
  rt::DelayQueue q;
  std::vector<std::string> calls;
  q.request([&] { calls.push_back("three"); }, 3);
  q.request([&] { calls.push_back("a"); }, 1);
  q.request([&] {
    calls.push_back("b");
    // Asked for while the first tick is running, so even a count of 0 waits for the second tick.
    q.request([&] { calls.push_back("nested"); }, 0);
  }, 1);
  q.tick();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
  q.tick();
  EXPECT_EQ(calls.back(), "nested");
  q.tick();
  EXPECT_EQ(calls.back(), "three");
  EXPECT_EQ(q.pending(), 0u);
}

TEST(DelayQueue, SkipsACallWhoseOwnerIsGone) {
  rt::DelayQueue q;
  int calls = 0;
  {
    rt::Lifetime owner;
    q.request([&] { ++calls; }, 2, owner.token());
  }
  // The second way a token expires: this owner still exists when the queue ticks but has been
  // ended, while the first was destroyed.
  rt::Lifetime ended;
  q.request([&] { ++calls; }, 1, ended.token());
  ended.end();
  q.tick();
  q.tick();
  EXPECT_EQ(calls, 0);
}

TEST(Runtime, GpuDelaysWaitWhileTheRendererIsStopped) {
  rt::Runtime::reset();
  auto& runtime = rt::Runtime::instance();
  int gpu = 0, native = 0;
  runtime.gpuDelays().request([&] { ++gpu; }, 1);
  runtime.nativeDelays().request([&] { ++native; }, 1);
  runtime.runFrame(1.0 / 30);
  EXPECT_EQ(native, 1);
  EXPECT_EQ(gpu, 0);
  runtime.runFrame(1.0 / 30);
  EXPECT_EQ(gpu, 0);
  // Two frames with the renderer stopped neither ran the GPU call nor lost it; it runs in the
  // first frame after the start.
  runtime.setGpuRunning(true);
  runtime.runFrame(1.0 / 30);
  EXPECT_EQ(gpu, 1);
}

TEST(Runtime, ADelayRequestedDuringAFrameCountsFromTheNextFrame) {
  rt::Runtime::reset();
  auto& runtime = rt::Runtime::instance();
  runtime.setGpuRunning(true);
  std::vector<std::string> calls;
  bool requested = false;
  // Requested in the tween phase of frame 1, before that frame's delays run.
  runtime.gpuPhase(rt::GpuPhase::Tweens).add([&](double) {
    if (requested) return;
    requested = true;
    runtime.gpuDelays().request([&] { calls.push_back("gpu"); }, 1);
  });
  runtime.nativeEnterFrame().add([&] {
    // nativeFrames() already reads 1 during the first frame, so this request also falls in frame 1
    // and runs in frame 2.
    if (runtime.nativeFrames() == 1) runtime.nativeDelays().request([&] { calls.push_back("native"); }, 1);
  });
  runtime.runFrame(1.0 / 30);
  EXPECT_TRUE(calls.empty());
  runtime.runFrame(1.0 / 30);
  EXPECT_EQ(calls, (std::vector<std::string>{"native", "gpu"}));
}

TEST(Runtime, GpuFramePhasesRunInOrder) {
  rt::Runtime::reset();
  auto& runtime = rt::Runtime::instance();
  runtime.setGpuRunning(true);
  std::vector<std::string> order;
  // Listeners are added in a different order from the expected one, so only the runtime's phase
  // order can produce the list.
  runtime.gpuPhase(rt::GpuPhase::Draw).add([&](double) { order.push_back("draw"); });
  runtime.gpuPhase(rt::GpuPhase::Engine).add([&](double) { order.push_back("engine"); });
  runtime.gpuDelays().request([&] { order.push_back("delay"); });
  runtime.gpuPhase(rt::GpuPhase::EnterFrame).add([&](double) { order.push_back("enter"); });
  runtime.gpuPhase(rt::GpuPhase::Tweens).add([&](double) { order.push_back("tweens"); });
  runtime.gpuPhase(rt::GpuPhase::Animation).add([&](double) { order.push_back("animation"); });
  runtime.nativeEnterFrame().add([&] { order.push_back("native"); });
  runtime.runFrame(1.0 / 30);
  EXPECT_EQ(order, (std::vector<std::string>{"native", "animation", "tweens", "enter", "delay", "engine", "draw"}));
}

TEST(Timer, FiresByTheClockAndStopsAfterItsCount) {
  rt::Runtime::reset();
  auto& runtime = rt::Runtime::instance();
  rt::Timer t(100, 3);
  int ticks = 0, completes = 0;
  t.onTimer = [&] { ++ticks; };
  t.onComplete = [&] { ++completes; };
  t.start();
  // 20 steps of 33.34 ms cover about 667 ms, more than twice the 300 ms that three ticks need, so
  // a timer running past its count would show.
  for (int i = 0; i < 20; ++i) {
    runtime.advanceVirtualClock(33.34);
    runtime.runFrame(1.0 / 30);
  }
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(t.running());
}

TEST(Timer, MayBeDestroyedInsideItsOwnCallback) {
  rt::Runtime::reset();
  auto& runtime = rt::Runtime::instance();
  auto t = std::make_unique<rt::Timer>(10, 1);
  // Destroys the timer while its own code is still on the stack, so nothing after the callback may
  // touch the object. A count of 1 makes this the last tick, yet completion must not follow.
  t->onTimer = [&] { t.reset(); };
  t->onComplete = [] { FAIL() << "completion of a destroyed timer"; };
  t->start();
  runtime.advanceVirtualClock(20);
  runtime.runFrame(1.0 / 30);
  EXPECT_EQ(t, nullptr);
}

TEST(Random, SameSeedSameSequenceInUnitRange) {
  rt::Random a(42), b(42);
  for (int i = 0; i < 100; ++i) {
    double v = a.next();
    EXPECT_EQ(v, b.next());
    EXPECT_GE(v, 0.0);
    EXPECT_LT(v, 1.0);
  }
}

}  // namespace
