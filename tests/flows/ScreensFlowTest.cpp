// Screens driven by taps: open, a popup over the screen, its closing, a change
// behind a gate and the requests refused while the gate runs.
#include <gtest/gtest.h>

#include "support/ScreensHarness.h"

namespace {

using testsupport::ScreensHarness;
using Strings = std::vector<std::string>;

// Menu: play opens "level", swap opens "settings"; settings: close; level: back and replay.
class FlowForm : public testsupport::JournalForm {
 protected:
  void formAction(const std::string& value) override {
    JournalForm::formAction(value);
    auto& framework = tandril::ZuvoTandrilGameFramework::instance();
    if (value == "play_btn" || value == "replay_btn") framework.goToForm("level");
    if (value == "swap_btn") framework.goToForm("settings");
    if (value == "back_btn") framework.goToForm("menu");
    if (value == "close_btn") close();
  }
};

class ScreensFlow : public ::testing::Test {
 protected:
  ScreensFlow() { tandril::forms::ZuvoTandrilGameFrameworkFormClasses::instance().add<FlowForm>("test.JournalForm"); }
  ScreensHarness s;
};

TEST_F(ScreensFlow, TapsLeadThroughPopupsAndGatedChanges) {
  s.manager().start();
  s.frames(5);
  ASSERT_EQ(s.stack(), Strings{"menu*"});

  s.tap(150, 110);  // swap_btn: the settings popup, at once
  EXPECT_EQ(s.stack(), (Strings{"menu", "settings*"}));
  s.frames(40);
  s.tap(105, 110);  // the menu's play button lies under the popup's background
  EXPECT_EQ(s.noted("formAction menu play_btn"), Strings{});
  s.tap(670, 380);  // close_btn
  EXPECT_EQ(s.stack(), (Strings{"menu", "settings*"}));  // leaving takes its animation
  s.frames(30);
  EXPECT_EQ(s.stack(), Strings{"menu*"});

  s.tap(105, 110);  // play: "level" behind the gate
  s.tap(105, 110);  // a double press asks for the same name: ignored
  s.frames(3);
  EXPECT_EQ(s.stack(), Strings{"level*"});
  s.tap(35, 45);  // back while the gate still lifts: refused
  EXPECT_TRUE(s.h.logged("system Warnign ini Form 'menu' - Becouse gate is active"));
  s.frames(2);
  EXPECT_FALSE(s.gates().active());

  auto first = s.top();
  s.tap(95, 45);  // replay: a new level screen replaces the old one
  s.frames(5);
  EXPECT_NE(s.top(), first);
  EXPECT_EQ(s.stack(), Strings{"level*"});

  s.tap(35, 45);  // back to the menu
  s.frames(5);
  EXPECT_EQ(s.stack(), Strings{"menu*"});
  EXPECT_EQ(s.noted("game_form_open"),
            (Strings{"game_form_open menu", "game_form_open settings", "game_form_open level", "game_form_open level",
                     "game_form_open menu"}));
  // swap, then back, replay and back on the level screen; the menu's top play button names no sound.
  EXPECT_EQ(s.noted("sound").size(), 4u);
  EXPECT_EQ(s.formLayer->numChildren(), 1);
}

}  // namespace
