/*
 * Checks which object a point on the stage belongs to and how touches are delivered to it. A
 * pressed touch stays bound to the object it began on, and its event is dispatched there and
 * bubbles up to the stage. processNow() handles one touch at once, while enqueue() holds touches
 * until advanceTime() handles them together. The touch tests reset the shared runtime before
 * building their own stage.
 */
#include <gtest/gtest.h>

#include "runtime/core/Runtime.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TouchEvent.h"

namespace rt {
namespace {

// Two overlapping quads in a container: "low" (0..100) and "high" (50..150) on top.
struct Fixture {
  StagePtr stage = std::make_shared<Stage>(400, 300);
  std::shared_ptr<Sprite> box = std::make_shared<Sprite>();
  QuadPtr low = std::make_shared<Quad>(100, 100, 0xFF0000);
  QuadPtr high = std::make_shared<Quad>(100, 100, 0x00FF00);
  Fixture() {
    stage->addChild(box);
    box->addChild(low);
    // Child order decides what lies on top: high comes after low and so wins the overlap from x =
    // 50 to 100.
    box->addChild(high);
    high->setPosition(50, 0);
  }
};

struct HitCase {
  const char* name;
  // A lambda converts to a plain function pointer only if it captures nothing, so a row can change
  // the scene only through its Fixture argument.
  void (*setup)(Fixture&);
  double x, y;
  const char* expected;  // "low", "high", "stage"
};

TEST(HitTest, HonoursVisibilityTouchabilityAndOrderButNotAlpha) {
  // Hidden or untouchable applies to everything below the object it is set on, while an alpha of 0
  // changes nothing. Moving the box by 200 puts the quads at x 200 and 250, so a point at 75 meets
  // the bare stage.
  const HitCase cases[] = {
      {"overlap: the top sibling wins", [](Fixture&) {}, 75, 50, "high"},
      {"below only", [](Fixture&) {}, 25, 50, "low"},
      {"right edge counts as inside", [](Fixture&) {}, 150, 100, "high"},
      {"top hidden: the one below", [](Fixture& f) { f.high->setVisible(false); }, 75, 50, "low"},
      {"top untouchable: the one below", [](Fixture& f) { f.high->setTouchable(false); }, 75, 50, "low"},
      {"transparent quad still catches", [](Fixture& f) { f.high->setAlpha(0); }, 75, 50, "high"},
      {"untouchable ancestor: the stage", [](Fixture& f) { f.box->setTouchable(false); }, 75, 50, "stage"},
      {"hidden ancestor: the stage", [](Fixture& f) { f.box->setVisible(false); }, 25, 50, "stage"},
      {"moved container", [](Fixture& f) { f.box->setPosition(200, 0); }, 75, 50, "stage"},
      {"outside everything", [](Fixture&) {}, 300, 250, "stage"},
  };
  for (const auto& c : cases) {
    // Built anew for each row, so one row's setup cannot affect the next.
    Fixture f;
    c.setup(f);
    DisplayObject* hit = f.stage->hitTest({c.x, c.y});
    // A ? means null or some other object, such as the box that holds the quads.
    std::string got = hit == f.low.get() ? "low" : hit == f.high.get() ? "high" : hit == f.stage.get() ? "stage" : "?";
    EXPECT_EQ(got, c.expected) << c.name;
  }
}

TEST(Touches, KeepTheirTargetUntilTheyEndAndBubbleToTheStage) {
  Runtime::reset();
  Fixture f;
  std::vector<std::string> seen;
  f.low->addEventListener(TouchEvent::TOUCH, [&](Event& e) {
    auto* te = TouchEvent::from(e);
    ASSERT_NE(te, nullptr);
    const Touch* t = te->getTouch(f.low.get());
    if (t) seen.push_back(std::string("low:") + touchPhaseName(t->phase));
  });
  f.stage->addEventListener(TouchEvent::TOUCH, [&](Event& e) {
    seen.push_back(std::string("stage via ") + (e.target == f.low.get() ? "low" : "other"));
  });
  TouchProcessor& tp = f.stage->touchProcessor();
  tp.processNow(0, TouchPhase::Began, 20, 20);
  tp.processNow(0, TouchPhase::Moved, 75, 50);   // over "high" now
  tp.processNow(0, TouchPhase::Ended, 300, 250);  // far away
  // The three calls give one event each, heard first by low and then by the stage. The target
  // still names low at the end, although the last point lies over the bare stage.
  EXPECT_EQ(seen, (std::vector<std::string>{"low:began", "stage via low", "low:moved", "stage via low", "low:ended",
                                            "stage via low"}));
}

TEST(Touches, SeveralFingersAtOnceEachWithItsTarget) {
  Runtime::reset();
  Fixture f;
  int lowBegan = 0, highBegan = 0;
  std::size_t touchesSeenByHigh = 0;
  f.low->addEventListener(TouchEvent::TOUCH, [&](Event& e) {
    if (TouchEvent::from(e)->getTouch(f.low.get(), TouchPhase::Began)) ++lowBegan;
  });
  f.high->addEventListener(TouchEvent::TOUCH, [&](Event& e) {
    auto* te = TouchEvent::from(e);
    if (te->getTouch(f.high.get(), TouchPhase::Began)) ++highBegan;
    // One event carries both touches, so high also sees the finger on low and has to pick out its
    // own with getTouch().
    touchesSeenByHigh = te->touches.size();
  });
  TouchProcessor& tp = f.stage->touchProcessor();
  // These points avoid the overlap: x = 10 is on low alone and x = 140 on high alone.
  tp.enqueue(2, TouchPhase::Began, 10, 10);
  tp.enqueue(3, TouchPhase::Began, 140, 10);
  // Both touches have waited in the queue until here, so they are handled in the same step.
  tp.advanceTime(1.0 / 30);
  EXPECT_EQ(lowBegan, 1);
  EXPECT_EQ(highBegan, 1);
  EXPECT_EQ(touchesSeenByHigh, 2u);
  ASSERT_EQ(tp.currentTouches().size(), 2u);
}

TEST(Touches, SimulatedSecondFingerMirrorsThroughTheCentre) {
  Runtime::reset();
  Fixture f;
  TouchProcessor& tp = f.stage->touchProcessor();
  tp.setSimulateMultitouch(true);
  // With simulation on, ctrl adds the second touch to the mouse's own.
  tp.enqueue(TouchProcessor::kMouseId, TouchPhase::Began, 100, 50, false, /*ctrl=*/true);
  tp.advanceTime(0);
  ASSERT_EQ(tp.currentTouches().size(), 2u);
  const Touch& second = tp.currentTouches()[1];
  EXPECT_EQ(second.id, TouchProcessor::kSimulatedId);
  // The stage is 400 by 300, so (100, 50) mirrors to (400 - 100, 300 - 50).
  EXPECT_DOUBLE_EQ(second.globalX, 300);
  EXPECT_DOUBLE_EQ(second.globalY, 250);
  // No ctrl flag is passed with the release, yet the simulated touch has to end together with the
  // mouse.
  tp.enqueue(TouchProcessor::kMouseId, TouchPhase::Ended, 100, 50);
  tp.advanceTime(0);
  for (auto& t : tp.currentTouches()) EXPECT_EQ(t.phase, TouchPhase::Ended);
}

TEST(Touches, HandCursorFollowsTheHoveredObjectAndItsAncestors) {
  Runtime::reset();
  Fixture f;
  // The flag is set on the container, not on low, so the hovered object's ancestors have to be
  // searched.
  f.box->setUseHandCursor(true);
  std::vector<bool> changes;
  TouchProcessor& tp = f.stage->touchProcessor();
  // Called on changes alone: of the three hovers below, the middle one reports nothing.
  tp.onCursorChange = [&](bool hand) { changes.push_back(hand); };
  tp.processNow(0, TouchPhase::Hover, 25, 25);   // over "low", inside the hand container
  tp.processNow(0, TouchPhase::Hover, 60, 60);   // still inside
  tp.processNow(0, TouchPhase::Hover, 300, 250); // the bare stage
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST(Touches, HoverOutIsToldToTheObjectLeft) {
  Runtime::reset();
  Fixture f;
  int lowEvents = 0;
  bool lastHadTouch = true;
  f.low->addEventListener(TouchEvent::TOUCH, [&](Event& e) {
    ++lowEvents;
    // An event without a touch on low is how it learns that the pointer has left: the first hover
    // sets this to true, the second to false.
    lastHadTouch = TouchEvent::from(e)->getTouch(f.low.get()) != nullptr;
  });
  TouchProcessor& tp = f.stage->touchProcessor();
  tp.processNow(0, TouchPhase::Hover, 25, 25);
  tp.processNow(0, TouchPhase::Hover, 300, 250);
  EXPECT_EQ(lowEvents, 2);
  EXPECT_FALSE(lastHadTouch);
}

TEST(Touches, ATargetRemovedDuringItsOwnEventIsSafe) {
  Runtime::reset();
  Fixture f;
  int stageEvents = 0;
  // A raw pointer, because a shared one captured in the listener would keep the box alive after
  // the resets below.
  Sprite* box = f.box.get();
  // Disposes the box, and with it the quad whose listener is running, so the code that called the
  // listener must hold on to whatever it still uses until the dispatch is over.
  f.low->addEventListener(TouchEvent::TOUCH, [box](Event&) { box->removeFromParent(true); });
  f.stage->addEventListener(TouchEvent::TOUCH, [&](Event&) { ++stageEvents; });
  // The stage's list is now the only owner of the box and its quads.
  f.low.reset();
  f.high.reset();
  f.box.reset();
  f.stage->touchProcessor().processNow(0, TouchPhase::Began, 20, 20);
  EXPECT_EQ(f.stage->numChildren(), 0);
  EXPECT_EQ(stageEvents, 0);  // the box left the stage before the event bubbled on
}

}  // namespace
}  // namespace rt
