/*
 * Checks tweens of display objects, with an engine in Manual drive so that time moves only through
 * advance(). Durations count frames of 1/30 s, so one step finishes a tween of length 1. The tests
 * cover properties set by name and what happens when a target is disposed midway.
 */
#include <gtest/gtest.h>

#include <memory>
#include <numbers>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Quad.h"
#include "runtime/tween/TweenEngine.h"

namespace {

TEST(DisplayTween, DisplayObjectsTweenTheirPropertiesByName) {
  rt::TweenEngine engine(rt::TweenEngine::Drive::Manual);
  auto quad = std::make_shared<rt::Quad>(100, 50);
  engine.to(*quad, 2,
            {{"x", 10}, {"y", 20}, {"scaleY", 3}, {"rotation", std::numbers::pi / 2}, {"alpha", 0}, {"pivotX", 50}},
            rt::TweenOptions().ease("linear"));
  engine.advance(1.0 / 30);
  // One of two frames has passed, and linear easing puts every value halfway: x at 5 of 10.
  EXPECT_DOUBLE_EQ(quad->x(), 5);
  EXPECT_DOUBLE_EQ(quad->alpha(), 0.5);
  engine.advance(1.0 / 30);
  EXPECT_DOUBLE_EQ(quad->y(), 20);
  EXPECT_DOUBLE_EQ(quad->rotation(), std::numbers::pi / 2);
  EXPECT_DOUBLE_EQ(quad->alpha(), 0);
  EXPECT_DOUBLE_EQ(quad->pivotX(), 50);
  EXPECT_DOUBLE_EQ(quad->scaleY(), 3);

  // The size goes through the scale.
  auto bar = std::make_shared<rt::Quad>(100, 50);
  engine.to(*bar, 1, {{"width", 200}, {"height", 25}});
  engine.advance(1.0 / 30);
  // The quad is 100 x 50, so 200 / 100 = 2 and 25 / 50 = 0.5.
  EXPECT_DOUBLE_EQ(bar->scaleX(), 2);
  EXPECT_DOUBLE_EQ(bar->scaleY(), 0.5);
  EXPECT_FALSE(engine.isTweening(*quad));
}

TEST(DisplayTween, ADisposedDisplayObjectStopsItsTweensAndItsCompletion) {
  rt::TweenEngine engine(rt::TweenEngine::Drive::Manual);
  auto parent = std::make_shared<rt::Sprite>();
  auto quad = std::make_shared<rt::Quad>(10, 10);
  parent->addChild(quad);
  // A plain pointer, so the callback does not keep the quad alive; were it to run after the reset
  // below, it would write to a freed object.
  rt::Quad* raw = quad.get();
  bool completed = false;
  engine.to(*quad, 4, {{"x", 100}}, rt::TweenOptions().onComplete([&] {
    completed = true;
    raw->setX(-1);
  }));
  engine.to(*parent, 4, {{"alpha", 0}});
  engine.advance(1.0 / 30);
  quad->removeFromParent(true);
  quad.reset();  // the last reference: the object is gone
  for (int i = 0; i < 5; ++i) engine.advance(1.0 / 30);
  EXPECT_FALSE(completed);
  // The parent's tween reaching its end shows that the engine kept running and dropped only the
  // quad's.
  EXPECT_EQ(parent->alpha(), 0);
  EXPECT_EQ(engine.count(), 0u);
}

}  // namespace
