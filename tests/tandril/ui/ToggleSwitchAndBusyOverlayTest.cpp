// The two-state switch (built two frames late, one "change" per tap) and the
// busy overlay (fade, turn, and building before a stage exists).
#include <gtest/gtest.h>

#include <cmath>

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Texture.h"
#include "runtime/display/TouchEvent.h"
#include "runtime/render/Renderer.h"
#include "support/StartupHarness.h"
#include "tandril/ui/ZuvoTandrilBusySprite.h"
#include "tandril/ui/ZuvoTandrilGameToggleSwitche2.h"

namespace {

using tandril::ui::ZuvoTandrilBusySprite;
using tandril::ui::ZuvoTandrilGameToggleSwitche2;

// Gives a test a started renderer with a 1364 by 768 view port and hands the same size to the
// shared addons instance. The overlay's expected size and centre below are worked out from these
// two numbers.
class Widgets : public ::testing::Test {
 protected:
  Widgets() {
    rt::Runtime::instance().setDataDir(POGGLEWOOD_DATA_DIR);
    renderer = &h.makeRenderer();
    auto& addons = ZuvoTandrilGameFrameworkAddons::instance();
    addons.resolution(rt::Rectangle{0, 0, 1364, 768});
    addons.tandril(renderer);
    renderer->setViewPort(rt::Rectangle{0, 0, 1364, 768});
    renderer->start();
  }
  // At 82 by 46 pixels, a switch placed at (100, 100) covers the point (120, 120) that the tests
  // tap.
  static rt::TexturePtr picture(std::uint32_t argb) {
    return rt::Texture::fromBitmapData(std::make_shared<rt::BitmapData>(82, 46, true, argb));
  }
  // A switch on the stage, with its "change" events counted.
  std::shared_ptr<ZuvoTandrilGameToggleSwitche2> toggle(bool selected) {
    auto t = std::make_shared<ZuvoTandrilGameToggleSwitche2>(on, off, selected);
    t->setPosition(100, 100);
    renderer->stage().addChild(t);
    // The listener counts into the fixture, so several switches in one test would share the same
    // counter.
    t->addEventListener(ZuvoTandrilGameToggleSwitche2::CHANGE, [this](rt::Event&) { ++changes; });
    return t;
  }
  // Both phases use touch id 0 and the same point, and they are processed at once, so the effect
  // of a tap can be checked without running a frame.
  void tap(double x, double y) {
    auto& touches = renderer->stage().touchProcessor();
    touches.processNow(0, rt::TouchPhase::Began, x, y);
    touches.processNow(0, rt::TouchPhase::Ended, x, y);
  }

  testsupport::StartupHarness h;
  rt::Renderer* renderer = nullptr;
  // Must stay below the harness: members are initialised in declaration order, so the textures are
  // made once it exists and released before it goes.
  rt::TexturePtr on = picture(0xFF6CC24A), off = picture(0xFFE8554E);
  int changes = 0;
};

TEST_F(Widgets, ASwitchBuildsItsButtonsTwoFramesLaterAndIgnoresEarlierTaps) {
  auto t = toggle(false);
  EXPECT_FALSE(t->selected());
  h.frames(1);
  // After one frame there is no button to hit yet, so the tap is lost.
  tap(120, 120);
  EXPECT_EQ(t->numChildren(), 0);
  EXPECT_EQ(changes, 0);
  h.frames(1);
  ASSERT_EQ(t->numChildren(), 2);
  EXPECT_EQ(t->getChildAt(0), t->onButton());  // the off-button lies above
  EXPECT_FALSE(t->onButton()->visible());
  EXPECT_TRUE(t->offButton()->visible());
  EXPECT_EQ(t->offButton()->upState(), off);
  EXPECT_TRUE(t->offButton()->useHandCursor());
  // A scale of 1 means the button doesn't shrink while it is held down.
  EXPECT_DOUBLE_EQ(t->offButton()->scaleWhenDown(), 1);
}

TEST_F(Widgets, EachTapFlipsTheStateShowsTheMatchingPictureAndRaisesOneChange) {
  auto t = toggle(false);
  bool seenInListener = false;
  // Reads the state from inside the event, which works only if the switch flips its state before
  // it dispatches.
  t->addEventListener(ZuvoTandrilGameToggleSwitche2::CHANGE, [&](rt::Event&) { seenInListener = t->selected(); });
  h.frames(2);
  for (int i = 1; i <= 4; ++i) {
    tap(120, 120);
    // The switch starts off, so odd taps leave it on and even ones leave it off: tap 1 gives true,
    // tap 2 false.
    bool expected = i % 2 == 1;
    EXPECT_EQ(changes, i);
    EXPECT_EQ(t->selected(), expected);
    EXPECT_EQ(seenInListener, expected);  // the owner reads the new state
    EXPECT_EQ(t->onButton()->visible(), expected);
    EXPECT_EQ(t->offButton()->visible(), !expected);
  }
  // This silences the switch's reaction to taps but keeps the owner's listeners. The tap made
  // meanwhile isn't replayed, so the count goes from 4 to 5 once iniEvents is called, not to 6.
  t->clearEvents();
  tap(120, 120);
  EXPECT_EQ(changes, 4);
  t->iniEvents();
  tap(120, 120);
  EXPECT_EQ(changes, 5);
}

TEST_F(Widgets, ASwitchDisposedOrRemovedBeforeItsBuildIsNeverBuilt) {
  auto disposed = toggle(true);
  auto removed = toggle(true);
  disposed->dispose();
  removed->removeFromParent();
  EXPECT_TRUE(removed->disposed());  // removal always disposes
  EXPECT_EQ(removed->parent(), nullptr);
  // Three frames is one more than the build needs, so a build still pending would have run by now.
  h.frames(3);
  EXPECT_EQ(disposed->numChildren(), 0);
  EXPECT_EQ(removed->numChildren(), 0);
  EXPECT_TRUE(disposed->selected());
}

TEST_F(Widgets, DisposingABuiltSwitchDropsItsButtons) {
  auto t = toggle(true);
  h.frames(2);
  // Fetched before dispose, because onButton() gives null afterwards and the button's own state
  // could no longer be checked.
  auto button = t->onButton();
  t->dispose();
  EXPECT_TRUE(button->disposed());
  EXPECT_EQ(button->parent(), nullptr);
  EXPECT_EQ(t->onButton(), nullptr);
}

TEST_F(Widgets, TheBusyOverlayWaitsFiveFramesFadesInOverTenAndTurnsOnceEveryThirtySixFrames) {
  auto busy = ZuvoTandrilBusySprite::create();
  ASSERT_NE(busy->background(), nullptr);
  ASSERT_NE(busy->image(), nullptr);
  EXPECT_EQ(busy->parent(), &renderer->stage());
  // The overlay has to be the topmost child of the stage to come before everything else when a
  // touch is handled.
  EXPECT_EQ(renderer->stage().getChildAt(renderer->stage().numChildren() - 1), busy);
  EXPECT_DOUBLE_EQ(busy->background()->quadWidth(), 1364);
  EXPECT_DOUBLE_EQ(busy->background()->quadHeight(), 768);
  EXPECT_EQ(busy->getChildAt(0), busy->background());
  EXPECT_DOUBLE_EQ(busy->image()->x(), 682);
  EXPECT_DOUBLE_EQ(busy->image()->y(), 384);
  // The pivot is rounded down to a whole pixel: a picture 101 wide would turn about 50, not 50.5.
  EXPECT_DOUBLE_EQ(busy->image()->pivotX(), std::floor(busy->image()->texture()->width() / 2));

  h.frames(5);
  EXPECT_DOUBLE_EQ(busy->background()->alpha(), 0);
  EXPECT_DOUBLE_EQ(busy->image()->alpha(), 0);
  h.frames(10);
  EXPECT_DOUBLE_EQ(busy->background()->alpha(), 0.5);
  EXPECT_DOUBLE_EQ(busy->image()->alpha(), 0.9);
  double before = busy->image()->rotation();
  h.frames(36);
  // A full turn in 36 frames is 10 degrees a frame, so the 9 frames further down add 90 degrees,
  // or pi/2. std::remainder folds the difference to the nearest whole turn, so the check holds
  // whether the angle keeps growing or is wrapped.
  EXPECT_NEAR(std::remainder(busy->image()->rotation() - before, 2 * M_PI), 0, 1e-9);
  h.frames(9);
  EXPECT_NEAR(std::remainder(busy->image()->rotation() - before, 2 * M_PI), M_PI / 2, 1e-9);

  // Nothing beneath takes a tap while it is shown.
  int beneath = 0;
  auto under = std::make_shared<rt::Quad>(100, 100);
  // Lies at the very bottom and covers (50, 50), so it would receive the tap if the overlay let it
  // through.
  renderer->stage().addChildAt(under, 0);
  under->addEventListener(rt::TouchEvent::TOUCH, [&](rt::Event&) { ++beneath; });
  tap(50, 50);
  EXPECT_EQ(beneath, 0);

  busy->dispose();
  EXPECT_EQ(busy->parent(), nullptr);
  double stopped = busy->image() ? busy->image()->rotation() : 0;
  h.frames(3);
  // The image may be gone or kept after dispose; if it is kept, it must have stopped turning.
  if (busy->image()) {
    EXPECT_DOUBLE_EQ(busy->image()->rotation(), stopped);
  }
}

// Doesn't use the fixture, whose constructor would already have made a renderer and its stage.
TEST(BusyOverlay, BuiltBeforeAStageExistsItStaysEmptyAndDisposes) {
  testsupport::StartupHarness h;
  auto busy = ZuvoTandrilBusySprite::create();
  EXPECT_EQ(busy->numChildren(), 0);
  EXPECT_EQ(busy->parent(), nullptr);
  EXPECT_EQ(busy->background(), nullptr);
  busy->dispose();
  EXPECT_TRUE(busy->disposed());
}

}  // namespace
