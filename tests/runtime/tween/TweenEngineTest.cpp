/*
 * Drives tween engines by hand, one advance per tick, and compares the fields of a small target
 * with values worked out for that tick. The cases follow a tween from creation through its delay,
 * start, takeover by a newer tween, repeats and completion, and through the ways it can end early
 * without completing. Most use a Manual engine, so nothing moves between the explicit advance
 * calls. The last one lets the runtime's GPU frames do the driving and checks that the engine
 * detaches when it is destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Log.h"
#include "runtime/core/Runtime.h"
#include "runtime/tween/TweenEngine.h"
#include "runtime/tween/TweenFields.h"

namespace {

constexpr double kFrame = 1.0 / 30;

// Registers its own fields by address under the names that tweens use. Other names, such as
// "width", are unknown to it. Alpha starts at 1 so that a fade to 0 has a distance to cover.
struct Box : rt::TweenFields {
  double x = 0, y = 0, alpha = 1;
  Box() { add("x", &x).add("y", &y).add("alpha", &alpha); }
};

TEST(TweenEngine, FrameCountedDurationAndDelayEndOnTheirTick) {
  struct Case {
    double duration, delay;
    int tick;
  } cases[] = {{7.5, 0, 8}, {15, 0, 15}, {1, 0, 1}, {0, 0, 1}, {30, 10, 40}, {7.5, 2.5, 10}};
  for (auto c : cases) {
    rt::TweenEngine engine(rt::TweenEngine::Drive::Manual);
    Box box;
    int completedAt = -1, tick = 0;
    // The callback reads tick by reference, so it records the tick whose advance is running at
    // that moment.
    engine.to(box, c.duration, {{"x", 100}}, rt::TweenOptions().delay(c.delay).onComplete([&] { completedAt = tick; }));
    // The limit of 60 lies beyond the longest case, 40, so a tween that never completes leaves
    // completedAt at -1 and fails the check below instead of looping forever.
    for (tick = 1; tick <= 60 && completedAt < 0; ++tick) {
      engine.advance(kFrame);
      // Before completion x must stay short of its goal, so a fractional duration can't arrive a
      // tick early: at tick 7 of 7.5 it is still on its way.
      if (completedAt < 0) {
        EXPECT_LT(box.x, 100) << "duration " << c.duration << " tick " << tick;
      }
    }
    EXPECT_EQ(completedAt, c.tick) << "duration " << c.duration << " delay " << c.delay;
    EXPECT_EQ(box.x, 100);
  }
}

TEST(TweenEngine, StartValuesAreTakenWhenTheDelayEnds) {
  rt::TweenEngine engine(rt::TweenEngine::Drive::Manual);
  Box box;
  // Two ticks of delay leave x at 4. The start value is then read as 4, not the 0 it had at
  // creation, so the four ticks add (8 - 4) / 4 = 1 each.
  engine.to(box, 4, {{"x", 8}}, rt::TweenOptions().delay(2).ease("linear"));
  box.x = 4;  // moved before the tween starts
  std::vector<double> xs;
  for (int i = 0; i < 6; ++i) {
    engine.advance(kFrame);
    xs.push_back(box.x);
  }
  EXPECT_EQ(xs, (std::vector<double>{4, 4, 5, 6, 7, 8}));
}

TEST(TweenEngine, QuadraticEaseOutIsTheDefault) {
  rt::TweenEngine engine(rt::TweenEngine::Drive::Manual);
  Box box;
  engine.to(box, 2, {{"x", 100}});
  engine.advance(kFrame);
  // Halfway through, a quadratic ease-out has covered 1 - 0.5 * 0.5 = 0.75 of the way.
  EXPECT_DOUBLE_EQ(box.x, 75);

  // The first tween still has a tick to go, but the new one takes x over from it, so the 96.875
  // expected below comes from the new default ease alone.
  engine.setDefaultEase("easeOutExpo");
  box.x = 0;
  engine.to(box, 2, {{"x", 100}});
  engine.advance(kFrame);
  EXPECT_DOUBLE_EQ(box.x, 100 * (1 - 1.0 / 32));
}

// Both tweens last half a second. After 0.25 s the delayed one has run 0.25 - 0.2 = 0.05 s, a
// tenth of its duration, so alpha is 0.9. After 0.5 s it has run 0.3 s, which gives 0.4.
TEST(TweenEngine, TimeBasedTweensCountSecondsNotFrames) {
  rt::TweenEngine engine(rt::TweenEngine::Drive::Manual);
  Box a, b;
  int done = 0;
  engine.to(a, 0.5, {{"alpha", 0}}, rt::TweenOptions().ease("linear").timeBased(true).onComplete([&] { ++done; }));
  engine.to(b, 0.5, {{"alpha", 0}}, rt::TweenOptions().delay(0.2).ease("linear").timeBased(true));
  engine.advance(0.25);
  EXPECT_DOUBLE_EQ(a.alpha, 0.5);
  EXPECT_DOUBLE_EQ(b.alpha, 0.9);  // 0.05 s past its delay
  engine.advance(0.25);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(a.alpha, 0);
  EXPECT_DOUBLE_EQ(b.alpha, 0.4);
  engine.advance(0.2);
  EXPECT_EQ(b.alpha, 0);
  // Finished tweens leave the engine by themselves.
  EXPECT_EQ(engine.count(), 0u);
}

TEST(TweenEngine, ANewTweenTakesOverOnlyTheSharedProperties) {
  rt::TweenEngine engine(rt::TweenEngine::Drive::Manual);
  Box box, other;
  int firstDone = 0, onlyXDone = 0;
  auto first =
      engine.to(box, 4, {{"x", 40}, {"y", 40}}, rt::TweenOptions().ease("linear").onComplete([&] { ++firstDone; }));
  // Without a delay the takeover is immediate: this tween takes x from the first, which keeps
  // running for y alone.
  auto onlyX = engine.to(box, 4, {{"x", 0}}, rt::TweenOptions().ease("linear").onComplete([&] { ++onlyXDone; }));
  auto otherX = engine.to(other, 4, {{"x", 40}}, rt::TweenOptions().ease("linear"));
  engine.advance(kFrame);
  EXPECT_EQ(box.x, 0);
  EXPECT_EQ(box.y, 10);
  EXPECT_EQ(other.x, 10);  // another target's x is untouched
  EXPECT_FALSE(first->animates("x"));
  EXPECT_TRUE(first->animates("y"));

  // A tween left without properties ends without its completion.
  engine.to(box, 2, {{"x", 50}}, rt::TweenOptions().ease("linear"));
  // It lost x, its only property, so it is inactive at once, before the next advance.
  EXPECT_FALSE(onlyX->active());
  // Five ticks outlast both remaining tweens: the first needs three more for y, the newest two for
  // x. The first still completes once although it lost x on the way.
  for (int i = 0; i < 5; ++i) engine.advance(kFrame);
  EXPECT_EQ(box.x, 50);
  EXPECT_EQ(box.y, 40);
  EXPECT_EQ(firstDone, 1);
  EXPECT_EQ(onlyXDone, 0);
}

TEST(TweenEngine, AWaitingTweenTakesOverOnlyWhenItStarts) {
  // A squash at once, and its release after a delay, made in the same frame.
  rt::TweenEngine engine(rt::TweenEngine::Drive::Manual);
  Box box;
  box.y = 1;
  int squashDone = 0;
  engine.to(box, 3, {{"y", 0.6}}, rt::TweenOptions().onComplete([&] { ++squashDone; }));
  // Creating the release doesn't disturb the squash, because a tween with a delay claims its
  // properties only when the delay is over. Here that happens after 5 ticks, when the 3-tick
  // squash has already completed.
  engine.to(box, 20, {{"y", 1}}, rt::TweenOptions().delay(5).ease("easeOutElastic"));
  for (int i = 0; i < 3; ++i) engine.advance(kFrame);
  EXPECT_EQ(squashDone, 1);
  EXPECT_DOUBLE_EQ(box.y, 0.6);
  // With the 3 ticks above this makes 25, the delay of 5 plus the duration of 20.
  for (int i = 0; i < 22; ++i) engine.advance(kFrame);
  EXPECT_EQ(box.y, 1);

  // A release that starts while the squash still runs takes y over from it.
  box.y = 1;
  squashDone = 0;
  engine.to(box, 10, {{"y", 0.6}}, rt::TweenOptions().onComplete([&] { ++squashDone; }));
  // This one starts after 2 ticks, while the 10-tick squash is still running. The squash loses its
  // only property and ends without its completion, and y reaches 2 after 6 ticks.
  engine.to(box, 4, {{"y", 2}}, rt::TweenOptions().delay(2).ease("linear"));
  for (int i = 0; i < 12; ++i) engine.advance(kFrame);
  EXPECT_EQ(squashDone, 0);
  EXPECT_EQ(box.y, 2);
}

TEST(TweenEngine, KillOneTargetOrAllWithoutCompletions) {
  rt::TweenEngine engine(rt::TweenEngine::Drive::Manual);
  Box a, b;
  int done = 0;
  engine.to(a, 4, {{"x", 4}}, rt::TweenOptions().onComplete([&] { ++done; }));
  engine.to(a, 4, {{"y", 4}}, rt::TweenOptions().delay(10).onComplete([&] { ++done; }));
  engine.to(b, 4, {{"x", 4}}, rt::TweenOptions().ease("linear").onComplete([&] { ++done; }));
  engine.advance(kFrame);
  // This also removes the tween on y that is still waiting out its delay. The 20 ticks below go
  // past its end at 14, so an unchanged y shows that it never started.
  engine.killTweensOf(a);
  EXPECT_FALSE(engine.isTweening(a));
  EXPECT_TRUE(engine.isTweening(b));
  double ax = a.x;
  for (int i = 0; i < 20; ++i) engine.advance(kFrame);
  EXPECT_EQ(a.x, ax);
  EXPECT_EQ(a.y, 0);
  EXPECT_EQ(b.x, 4);
  // The one completion belongs to b, whose tween was left alone.
  EXPECT_EQ(done, 1);

  engine.to(a, 4, {{"x", 0}}, rt::TweenOptions().onComplete([&] { ++done; }));
  engine.to(b, 4, {{"x", 0}}, rt::TweenOptions().onComplete([&] { ++done; }));
  engine.killAll();
  EXPECT_EQ(engine.count(), 0u);
  for (int i = 0; i < 5; ++i) engine.advance(kFrame);
  EXPECT_EQ(done, 1);
}

TEST(TweenEngine, ACompletionMayKillAllAndStartTheNextTween) {
  // Like a closing screen that stops every tween, then a lift made afterwards.
  rt::TweenEngine engine(rt::TweenEngine::Drive::Manual);
  Box curtain, button;
  bool lifted = false;
  engine.to(button, 10, {{"x", 10}});
  engine.to(curtain, 2, {{"y", 100}}, rt::TweenOptions().onComplete([&] {
    // Both calls run inside advance, while the engine is working through its tweens. killAll must
    // drop the button's tween without upsetting that pass, and the tween made right after it must
    // survive.
    engine.killAll();
    engine.to(curtain, 2, {{"y", -100}}, rt::TweenOptions().ease("linear").onComplete([&] { lifted = true; }));
  }));
  engine.advance(kFrame);
  engine.advance(kFrame);
  // The new tween doesn't move in the tick that created it. It starts from 100 on the next one, so
  // two linear ticks to -100 pass through 0.
  EXPECT_EQ(curtain.y, 100);
  EXPECT_FALSE(engine.isTweening(button));
  engine.advance(kFrame);
  EXPECT_EQ(curtain.y, 0);
  engine.advance(kFrame);
  EXPECT_TRUE(lifted);
  EXPECT_EQ(curtain.y, -100);
}

TEST(TweenEngine, PauseAndResumeEachEngineOnItsOwn) {
  rt::TweenEngine screens(rt::TweenEngine::Drive::Manual), level(rt::TweenEngine::Drive::Manual);
  Box a, b;
  screens.to(a, 4, {{"x", 4}}, rt::TweenOptions().ease("linear"));
  level.to(b, 4, {{"x", 4}}, rt::TweenOptions().ease("linear"));
  screens.advance(kFrame);
  level.advance(kFrame);
  screens.pauseAll();
  for (int i = 0; i < 2; ++i) {
    screens.advance(kFrame);
    level.advance(kFrame);
  }
  EXPECT_EQ(a.x, 1);
  EXPECT_EQ(b.x, 3);
  // Ticks spent paused aren't made up: a goes on from 1 to 2, while b has already reached 3.
  screens.resumeAll();
  screens.advance(kFrame);
  EXPECT_EQ(a.x, 2);
}

// A tween ends early in three ways here: its target is disposed, its target is destroyed, or the
// lifetime given as its owner ends. In each case the target keeps its last value and no completion
// runs.
TEST(TweenEngine, ADisposedOrDestroyedTargetEndsItsTweenSilently) {
  rt::TweenEngine engine(rt::TweenEngine::Drive::Manual);
  int completions = 0;
  Box disposed;
  engine.to(disposed, 4, {{"x", 4}}, rt::TweenOptions().ease("linear").onComplete([&] {
    // Writing -1 would leave a trace, so an x of 1 at the end shows that this completion never
    // ran.
    disposed.x = -1;
    ++completions;
  }));
  auto destroyed = std::make_unique<Box>();
  engine.to(*destroyed, 4, {{"x", 4}}, rt::TweenOptions().onComplete([&] {
    destroyed->x = -1;
    ++completions;
  }));
  Box owned;
  rt::Lifetime level;
  engine.to(owned, 4, {{"x", 4}},
            rt::TweenOptions().ease("linear").onComplete([&] { ++completions; }).owner(level.token()));

  engine.advance(kFrame);
  disposed.dispose();
  destroyed.reset();
  level.end();
  for (int i = 0; i < 10; ++i) engine.advance(kFrame);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(disposed.x, 1);
  EXPECT_EQ(owned.x, 1);
  EXPECT_EQ(engine.count(), 0u);
  // A disposed target is refused, and the caller gets null instead of a handle.
  EXPECT_EQ(engine.to(disposed, 4, {{"x", 0}}), nullptr);
}

// Repeat counts the extra passes, and -1 repeats without end. With yoyo each second pass runs
// backwards: from 4 the values go 6, 8, then 6, 4, 2, 0. Without it, the tick that ends a pass
// with another to follow already shows the next pass's start, so 6 is followed by 0 and not 8.
// Only the last pass rests on 8.
TEST(TweenEngine, YoyoRepeatsAndProgressCanBeSet) {
  struct Case {
    int repeat;
    bool yoyo;
    std::vector<double> xs;  // after setting progress 0.5, then per tick
  } cases[] = {
      {-1, true, {4, 6, 8, 6, 4, 2, 0, 2, 4, 6, 8, 6}},
      {1, true, {4, 6, 8, 6, 4, 2, 0, 0, 0, 0, 0, 0}},
      {1, false, {4, 6, 0, 2, 4, 6, 8, 8, 8, 8, 8, 8}},
  };
  for (auto& c : cases) {
    rt::TweenEngine engine(rt::TweenEngine::Drive::Manual);
    Box box;
    auto tween = engine.to(box, 4, {{"x", 8}}, rt::TweenOptions().ease("linear").repeat(c.repeat).yoyo(c.yoyo));
    tween->setProgress(0.5);
    std::vector<double> xs{box.x};
    while (xs.size() < c.xs.size()) {
      engine.advance(kFrame);
      xs.push_back(box.x);
    }
    EXPECT_EQ(xs, c.xs) << "repeat " << c.repeat << " yoyo " << c.yoyo;
    EXPECT_EQ(tween->active(), c.repeat < 0);
  }
}

TEST(TweenEngine, SettingProgressSkipsTheDelay) {
  rt::TweenEngine engine(rt::TweenEngine::Drive::Manual);
  Box box;
  auto tween = engine.to(box, 10, {{"x", 10}}, rt::TweenOptions().delay(30).ease("linear"));
  EXPECT_FALSE(tween->started());
  // Setting progress starts a waiting tween and drops the rest of its delay. The next tick goes on
  // from there: 0.3 of 10 ticks is 3, then 4.
  tween->setProgress(0.3);
  EXPECT_TRUE(tween->started());
  EXPECT_DOUBLE_EQ(box.x, 3);
  engine.advance(kFrame);
  EXPECT_DOUBLE_EQ(box.x, 4);
}

TEST(TweenEngine, UnknownPropertiesAndEasesAreLoggedAndSkipped) {
  rt::Log::instance().setCapture(true);
  rt::TweenEngine engine(rt::TweenEngine::Drive::Manual);
  Box box;
  // With no usable property left there is nothing to run, so the result is null. In the second
  // call x is still usable, and only "width" is dropped.
  EXPECT_EQ(engine.to(box, 4, {{"width", 4}}), nullptr);
  EXPECT_TRUE(rt::Log::instance().contains("Tween: no tweenable property 'width'"));
  auto t = engine.to(box, 2, {{"width", 4}, {"x", 100}}, rt::TweenOptions().ease("easeOutWobble"));
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(rt::Log::instance().contains("Tween: unknown ease 'easeOutWobble'"));
  engine.advance(kFrame);
  EXPECT_DOUBLE_EQ(box.x, 75);  // the default ease
}

TEST(TweenEngine, RunsInTheTweensPhaseOfGpuFrames) {
  // The runtime is shared by the whole process, so it is reset before its listeners are counted.
  rt::Runtime::reset();
  auto& runtime = rt::Runtime::instance();
  auto& phase = runtime.gpuPhase(rt::GpuPhase::Tweens);
  Box box;
  std::shared_ptr<rt::Tween> handle;
  {
    // An engine made without a drive listens to the Tweens phase. The inner block ends its life
    // while the tween handle outside lives on.
    rt::TweenEngine engine;
    EXPECT_EQ(phase.numListeners(), 1u);
    handle = engine.to(box, 2, {{"x", 2}}, rt::TweenOptions().ease("linear"));
    // The skipped frame isn't caught up later: the first real GPU frame moves x by one tick, half
    // of the way to 2.
    runtime.runFrame(kFrame);  // no GPU frame while the renderer is stopped
    EXPECT_EQ(box.x, 0);
    runtime.setGpuRunning(true);
    runtime.runFrame(kFrame);
    EXPECT_EQ(box.x, 1);
  }
  // Destroying the engine deactivates its tweens, even those whose handle is still held.
  EXPECT_FALSE(handle->active());
  handle->setProgress(1);  // the engine is gone: nothing happens
  runtime.runFrame(kFrame);
  EXPECT_EQ(box.x, 1);
  EXPECT_EQ(phase.numListeners(), 0u);
}

}  // namespace
