// In a web page the buttons act on the native stage's clicks, on the top screen only.
#include <gtest/gtest.h>

#include "runtime/native/NativeStage.h"
#include "support/ScreensHarness.h"

namespace {

using testsupport::ScreensHarness;
using Strings = std::vector<std::string>;

class NativeClickTest : public ::testing::Test {
 protected:
  NativeClickTest() {
    s.frames(1);
    s.renderer->setViewPort(rt::Rectangle{100, 50, 682, 384});  // half size, moved
    s.open("menu");
    testsupport::journal().clear();
  }
  // A click at a logical point, given in native stage pixels through the viewport.
  void click(double x, double y) {
    s.renderer->nativeStage().dispatchEventWith(rt::native::NativeStage::CLICK, true,
                                                {{"stageX", 100 + x / 2}, {"stageY", 50 + y / 2}});
  }
  ScreensHarness s{"PlugIn"};
};

TEST_F(NativeClickTest, TheFirstVisibleButtonBuiltUnderTheClickActs) {
  click(130, 110);  // play_btn, swap_btn and the second play_btn overlap here
  EXPECT_EQ(s.noted("formAction"), Strings{"formAction menu play_btn"});
  s.top()->getFormButtonByName("play_btn")->setVisible(false);
  click(130, 110);
  EXPECT_EQ(s.noted("formAction").back(), "formAction menu swap_btn");
  click(100, 100);  // an edge counts as inside: the second play_btn
  EXPECT_EQ(s.noted("formAction").back(), "formAction menu play_btn");
  click(50, 50);
  EXPECT_EQ(s.noted("formAction").size(), 3u);
}

TEST_F(NativeClickTest, TriggersOnlyPlayTheirClickSound) {
  s.tap(150, 110);
  EXPECT_EQ(testsupport::journal(), Strings{"sound TestClick"});
}

TEST_F(NativeClickTest, OnlyTheTopScreenTakesClicks) {
  s.manager().go("settings");
  s.frames(40);
  click(130, 110);  // the menu's buttons lie under the popup
  EXPECT_EQ(s.noted("formAction"), Strings{});
  click(670, 380);
  EXPECT_EQ(s.noted("formAction"), Strings{"formAction settings close_btn"});
  s.top()->close();
  s.frames(40);
  click(130, 110);
  EXPECT_EQ(s.noted("formAction").back(), "formAction menu play_btn");
}

}  // namespace
