/*
 * Pins down two sources a test can steer: random numbers, by scripted values or a seed, and epoch
 * time, by the virtual clock.
 */
#include <gtest/gtest.h>

#include "runtime/core/Runtime.h"

namespace {

TEST(RandomSource, ScriptedAnswersComeFirstThenTheSeededSequence) {
  rt::Random seeded(7), scripted(7);
  scripted.script({0.25, 0.999});
  EXPECT_EQ(scripted.next(), 0.25);
  EXPECT_EQ(scripted.next(), 0.999);
  // Equal to a fresh generator with the same seed, so the scripted answers used up none of the
  // seeded sequence.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(scripted.next(), seeded.next());
}

TEST(EpochClock, MovesWithTheVirtualClockFromAStartATestSets) {
  rt::Runtime::reset();
  auto& runtime = rt::Runtime::instance();
  runtime.advanceVirtualClock(500);
  runtime.setEpochMs(1'000'000);
  EXPECT_EQ(runtime.epochMs(), 1'000'000);
  runtime.advanceVirtualClock(1);
  EXPECT_EQ(runtime.epochMs(), 1'000'001);
  runtime.useVirtualClock(false);
  EXPECT_GT(runtime.epochMs(), 1.6e12) << "the wall clock";
}

}  // namespace
