/*
 * Drives clips and the animation clock with hand-fed time steps, so that no test depends on real
 * time. A clip turns the seconds passed to advanceTime() into a frame index, shows that frame's
 * texture and dispatches "complete" when a non-looping run ends. The clock passes one step on to
 * the clips added to it without keeping them alive, and copes with clips that vanish or are
 * removed in the middle of a pass.
 */
#include <gtest/gtest.h>

#include "TestTextures.h"
#include "runtime/display/AnimationClock.h"
#include "runtime/display/MovieClip.h"

namespace rt {
namespace {

// Each frame is one unit wider than the one before (10, 11, 12, ...), so a clip's width tells
// which frame is showing.
std::shared_ptr<MovieClip> clipOf(int frames, double fps) {
  std::vector<TexturePtr> t;
  for (int i = 0; i < frames; ++i) t.push_back(testing::solidTexture(10 + i, 10));
  return std::make_shared<MovieClip>(t, fps);
}

TEST(MovieClip, LoopingWrapsAndNeverCompletes) {
  auto clip = clipOf(4, 10);
  int completes = 0;
  clip->addEventListener("complete", [&](Event&) { ++completes; });
  std::vector<int> frames;
  for (int i = 0; i < 6; ++i) {
    clip->advanceTime(0.1);
    frames.push_back(clip->currentFrame());
  }
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 0, 1, 2}));
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(clip->texture(), clip->frames()[2]);
}

TEST(MovieClip, NonLoopingStopsOnItsLastFrameAndCompletesOnce) {
  auto clip = clipOf(3, 10);
  clip->setLoop(false);
  int completes = 0;
  clip->addEventListener("complete", [&](Event&) { ++completes; });
  // At 10 fps a frame lasts 0.1 s, so 0.25 s ends halfway through frame 2. The next 0.1 s passes
  // the clip's end at 0.3 s and completes it.
  clip->advanceTime(0.25);
  EXPECT_EQ(clip->currentFrame(), 2);
  EXPECT_EQ(completes, 0);  // the last frame shows for its whole time first
  clip->advanceTime(0.1);
  EXPECT_EQ(clip->currentFrame(), 2);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(clip->isPlaying());
  EXPECT_TRUE(clip->isComplete());
  clip->advanceTime(1);
  EXPECT_EQ(completes, 1);
  clip->play();  // a completed clip plays from the start again
  EXPECT_EQ(clip->currentFrame(), 0);
  clip->advanceTime(0.15);
  EXPECT_EQ(clip->currentFrame(), 1);
}

TEST(MovieClip, StopHoldsTheFrameAndCurrentFrameCanBeSet) {
  auto clip = clipOf(5, 12);
  clip->stop();
  clip->setCurrentFrame(3);
  clip->advanceTime(1);
  EXPECT_EQ(clip->currentFrame(), 3);
  EXPECT_EQ(clip->texture(), clip->frames()[3]);
  // An index beyond the end is held to the last frame, 4 of 0 to 4.
  clip->setCurrentFrame(99);
  EXPECT_EQ(clip->currentFrame(), 4);
  clip->setCurrentFrame(1);
  clip->play();
  clip->setFps(24);
  // One frame at the new rate. At the old 12 fps this step would be half a frame and the clip
  // would stay on 1.
  clip->advanceTime(1.0 / 24);
  EXPECT_EQ(clip->currentFrame(), 2);
  // The displayed size follows the frame's texture.
  EXPECT_DOUBLE_EQ(clip->width(), 12);
}

TEST(AnimationClock, AdvancesItsObjectsAndDropsDeadOrDisposedOnes) {
  AnimationClock clock;
  auto a = clipOf(4, 10);
  auto b = clipOf(4, 10);
  clock.add(a);
  clock.add(a);  // once only
  clock.add(b);
  EXPECT_EQ(clock.size(), 2u);
  clock.advanceTime(0.1);
  EXPECT_EQ(a->currentFrame(), 1);
  EXPECT_EQ(b->currentFrame(), 1);
  b.reset();
  a->dispose();
  clock.advanceTime(0.1);
  // Only b has left: its last owner let go. The disposed clip is still held by the test and keeps
  // its entry until remove().
  EXPECT_EQ(clock.size(), 1u);
  EXPECT_EQ(a->currentFrame(), 1);  // disposed: no longer advances
  clock.remove(a.get());
  EXPECT_EQ(clock.size(), 0u);
}

TEST(AnimationClock, AnObjectRemovedByAnotherDuringTheAdvanceIsSkipped) {
  AnimationClock clock;
  auto first = clipOf(2, 10);
  auto second = clipOf(2, 10);
  first->setLoop(false);
  first->addEventListener("complete", [&](Event&) { clock.remove(second.get()); });
  clock.add(first);
  clock.add(second);
  // Half a second is more than the 0.2 s of the first clip, so its handler removes the second
  // while the clock is still going through its objects.
  clock.advanceTime(0.5);
  EXPECT_EQ(second->currentFrame(), 0);
}

}  // namespace
}  // namespace rt
