/*
 * Checks when delayed calls fire, counted in frames. Each test requests calls through note(), runs
 * frames by hand and compares the collected texts, which hold a name and the frame number, as in
 * "one@5". addons::delay counts frames while the GPU is running; addons::delayNative counts them
 * without it.
 */
#include "AddonsDelays.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/Runtime.h"

namespace {

class AddonsDelaysTest : public ::testing::Test {
 protected:
  void SetUp() override { rt::Runtime::reset(); }
  rt::Runtime& runtime() { return rt::Runtime::instance(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) runtime().runFrame(1.0 / 30);
  }
  std::vector<std::string> calls;
  std::function<void()> note(std::string what) {
    return [this, what] { calls.push_back(what + "@" + std::to_string(runtime().nativeFrames())); };
  }
};

TEST_F(AddonsDelaysTest, CountsGpuFramesOnlyWhileTheRendererRuns) {
  addons::delay(note("zero"), 0);
  addons::delay(note("one"), 1);
  addons::delay(note("three"), 3);
  frames(4);  // no GPU context yet: nothing counts
  EXPECT_TRUE(calls.empty());
  runtime().setGpuRunning(true);
  frames(1);
  // Frames 1 to 4 did not count, so frame 5 is the first for both; a delay of 0 waits for a
  // counted frame just like 1.
  EXPECT_EQ(calls, (std::vector<std::string>{"zero@5", "one@5"}));
  frames(1);
  runtime().setGpuRunning(false);  // stopped: the third waits
  frames(3);
  runtime().setGpuRunning(true);
  frames(1);
  // "three" counts frames 5 and 6, waits through 7 to 9 and finishes on 10.
  EXPECT_EQ(calls, (std::vector<std::string>{"zero@5", "one@5", "three@10"}));
}

TEST_F(AddonsDelaysTest, NativeDelaysRunWithoutTheRenderer) {
  addons::delayNative(note("one"), 1);
  addons::delayNative(note("two"), 2);
  frames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"one@1"}));
  frames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"one@1", "two@2"}));
}

TEST_F(AddonsDelaysTest, ARequestMadeDuringAFrameCountsFromTheNextFrame) {
  // A frame listener runs before the frame's delays tick.
  runtime().setGpuRunning(true);
  runtime().gpuPhase(rt::GpuPhase::EnterFrame).addOnce([&](double) {
    addons::delay(note("gpu1"), 1);
    addons::delay(note("gpu3"), 3);
  });
  runtime().nativeEnterFrame().addOnce([&] { addons::delayNative(note("native1"), 1); });
  frames(1);
  EXPECT_TRUE(calls.empty());
  frames(3);
  // Requested in frame 1, gpu3 counts frames 2, 3 and 4.
  EXPECT_EQ(calls, (std::vector<std::string>{"native1@2", "gpu1@2", "gpu3@4"}));
}

TEST_F(AddonsDelaysTest, DueCallsRunInRequestOrderAndGoneOwnersAreSkipped) {
  {
    // The owner dies at the end of this block, before a frame has run, so its token has expired
    // when the call falls due.
    rt::Lifetime owner;
    addons::delayNative(note("gone"), 1, owner.token());
  }
  addons::delayNative(note("a"), 2);
  addons::delayNative(note("b"), 1);
  frames(1);
  addons::delayNative(note("c"), 1);
  frames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"b@1", "a@2", "c@2"}));
}

}  // namespace
