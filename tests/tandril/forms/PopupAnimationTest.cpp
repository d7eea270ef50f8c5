/*
 * Steps popups frame by frame through opening and closing and checks scale, position, transparency
 * and the moment the form leaves the stack. Opening moves or grows the popup for thirty frames,
 * while the dimming of its background runs from frame 20 to 50. Closing first clears a dimmed
 * background in fifteen frames, then takes the popup away in another fifteen. A new screen may cut
 * into either animation and has to dispose the popup exactly once.
 */
#include <gtest/gtest.h>

#include "support/ScreensHarness.h"

namespace {

using testsupport::ScreensHarness;
using Strings = std::vector<std::string>;

class PopupAnimationTest : public ::testing::Test {
 protected:
  PopupAnimationTest() { s.open("menu"); }
  // Popups open without a gate, so the new form is already on top when go() returns.
  std::shared_ptr<testsupport::JournalForm> popup(const std::string& name) {
    s.manager().go(name);
    return s.top();
  }
  ScreensHarness s;
};

TEST_F(PopupAnimationTest, TheFirstPopupGrowsInThirtyFramesAndDimsFromFrameTwentyToFifty) {
  auto p = popup("settings");
  auto bg = p->popupBackground();
  ASSERT_NE(bg, nullptr);
  EXPECT_EQ(p->getChildIndex(bg.get()), 0);
  // Pivot and position both get the centre, 1364 / 2 = 682 and 768 / 2 = 384, so the content stays
  // in place while the scale changes.
  EXPECT_DOUBLE_EQ(p->pivotX(), 682);  // grows around the screen's centre
  EXPECT_DOUBLE_EQ(p->pivotY(), 384);
  EXPECT_DOUBLE_EQ(p->x(), 682);
  EXPECT_EQ(p->scaleX(), 0);
  s.frames(15);
  // Halfway through the thirty frames the scale is past one half, so the growth starts fast and
  // slows down.
  EXPECT_GT(p->scaleX(), 0.5);
  s.frames(5);
  EXPECT_EQ(bg->alpha(), 0);  // the fade waits 20 frames
  s.frames(10);
  EXPECT_DOUBLE_EQ(p->scaleX(), 1);
  EXPECT_DOUBLE_EQ(p->scaleY(), 1);
  EXPECT_GT(bg->alpha(), 0.1);
  EXPECT_LT(bg->alpha(), 0.5);
  // This reaches frame 49, one short of the end: the fade takes 30 frames after its wait of 20.
  s.frames(19);
  EXPECT_LT(bg->alpha(), 0.5);
  s.frames(1);
  EXPECT_DOUBLE_EQ(bg->alpha(), 0.5);
}

TEST_F(PopupAnimationTest, ASecondPopupStaysClearButStillBlocksTouches) {
  popup("settings");
  s.frames(60);
  auto second = popup("second");
  s.frames(60);
  // Only the first popup dims what lies behind it, so stacked popups don't darken the screen
  // further; the clear background still takes the tap.
  EXPECT_EQ(second->popupBackground()->alpha(), 0);
  testsupport::journal().clear();
  s.tap(105, 110);  // over the menu's play button
  EXPECT_EQ(s.noted("formAction"), Strings{});
}

TEST_F(PopupAnimationTest, ClosingFadesTheBackgroundThenShrinksAndFades) {
  auto p = popup("settings");
  s.frames(60);
  p->close();
  s.frames(7);
  EXPECT_GT(p->popupBackground()->alpha(), 0);
  EXPECT_LT(p->popupBackground()->alpha(), 0.5);
  s.frames(7);
  // The scale has not moved after fourteen frames, since shrinking waits until the background is
  // clear.
  EXPECT_DOUBLE_EQ(p->scaleX(), 1);
  s.frames(1);
  EXPECT_DOUBLE_EQ(p->popupBackground()->alpha(), 0);
  s.frames(14);
  // Frame 29 of 30: the form stays in the stack until the last frame of its animation.
  EXPECT_EQ(s.stack(), (Strings{"menu", "settings*"}));
  s.frames(1);
  EXPECT_EQ(s.stack(), Strings{"menu*"});
  EXPECT_EQ(p->scaleX(), 0.5);
  EXPECT_EQ(p->alpha(), 0);
}

TEST_F(PopupAnimationTest, APopupClosedBeforeItDimmedLeavesInFifteenFrames) {
  auto p = popup("settings");
  // At frame 10 the background is still clear, as its fade waits until frame 20, so closing skips
  // the clearing and needs 15 frames instead of 30.
  s.frames(10);
  p->close();
  p->close();  // a second request does nothing more
  s.frames(14);
  EXPECT_EQ(s.stack(), (Strings{"menu", "settings*"}));
  s.frames(1);
  EXPECT_EQ(s.stack(), Strings{"menu*"});
  EXPECT_EQ(s.noted("game_form_close"), Strings{"game_form_close settings"});
}

TEST_F(PopupAnimationTest, ABottomPopupRisesFromTheBottomEdgeAndSlidesBackDown) {
  auto p = popup("slide");
  // The pivot holds the resting height, so the popup slides from y 768, the bottom edge, to this
  // value at full scale.
  double shownY = p->pivotY();
  EXPECT_EQ(p->y(), 768);
  EXPECT_EQ(p->scaleX(), 1);
  s.frames(30);
  EXPECT_DOUBLE_EQ(p->y(), shownY);
  s.frames(30);
  EXPECT_DOUBLE_EQ(p->popupBackground()->alpha(), 0.8);
  p->close();
  s.frames(15 + 15);
  EXPECT_DOUBLE_EQ(p->y(), 768);
  EXPECT_EQ(s.stack(), Strings{"menu*"});
}

TEST_F(PopupAnimationTest, AScreenOpeningDuringTheClosingAnimationDisposesThePopupOnce) {
  auto p = popup("settings");
  s.frames(60);
  p->close();
  s.frames(5);
  s.manager().go("instant");  // no gate named: the base gate changes at once
  EXPECT_TRUE(p->isFormDisposed());
  EXPECT_EQ(s.stack(), Strings{"instant*"});
  // Runs past the point where the interrupted closing would have ended; a leftover callback would
  // then close the popup a second time and count it down twice.
  s.frames(40);
  EXPECT_EQ(s.noted("game_form_close settings"), Strings{"game_form_close settings"});
  EXPECT_EQ(tandril::forms::ZuvoTandrilGameFrameworkFormManager::popupsAmount, 0u);
}

TEST_F(PopupAnimationTest, AScreenOpeningDisposesAPopupInTheMiddleOfItsOpening) {
  auto p = popup("settings");
  s.frames(10);
  s.manager().go("instant");
  EXPECT_TRUE(p->isFormDisposed());
  EXPECT_TRUE(p->popupBackground()->disposed());
  // Sixty frames cover the whole fifty-frame opening, so an animation still attached to the
  // disposed popup would show up here.
  s.frames(60);
  EXPECT_EQ(s.stack(), Strings{"instant*"});
}

}  // namespace
