#include <gtest/gtest.h>

#include "support/ScreensHarness.h"

namespace {

using testsupport::ScreensHarness;
using Manager = tandril::forms::ZuvoTandrilGameFrameworkFormManager;
using Strings = std::vector<std::string>;

class FormManagerTest : public ::testing::Test {
 protected:
  // Opens "menu" through the slow gate and lets the gate finish.
  void openMenu() {
    s.manager().start();
    s.frames(6);
    ASSERT_EQ(s.stack(), Strings{"menu*"});
    ASSERT_FALSE(s.gates().active());
  }
  void closeTop() {
    s.top()->close();
    s.frames(40);
  }
  ScreensHarness s;
};

TEST_F(FormManagerTest, StartBuildsTheDefaultScreenWhenItsGateHasCovered) {
  s.manager().start();
  EXPECT_TRUE(s.gates().active());
  EXPECT_TRUE(s.manager().forms().empty());
  s.frames(3);
  EXPECT_EQ(s.stack(), Strings{"menu*"});
  EXPECT_TRUE(s.gates().active());
  s.frames(2);
  EXPECT_FALSE(s.gates().active());
  // The screen is built inside "game_gate_close", before later listeners hear it.
  EXPECT_EQ(s.noted("game_"), (Strings{"game_form_open menu", "game_gate_close", "game_gate_finish"}));
  EXPECT_TRUE(s.h.logged("system iniForm,menu"));
}

TEST_F(FormManagerTest, APopupStacksAboveTheScreenAndItsClosingReactivatesIt) {
  openMenu();
  s.manager().go("settings");
  EXPECT_EQ(Manager::popupsAmount, 1u);
  EXPECT_EQ(s.stack(), (Strings{"menu", "settings*"}));
  EXPECT_FALSE(s.gates().active());  // popups open without a gate

  s.manager().go("second");
  EXPECT_EQ(Manager::popupsAmount, 2u);
  EXPECT_EQ(s.stack(), (Strings{"menu", "settings", "second*"}));

  closeTop();
  EXPECT_EQ(s.stack(), (Strings{"menu", "settings*"}));
  closeTop();
  EXPECT_EQ(Manager::popupsAmount, 0u);
  EXPECT_EQ(s.stack(), Strings{"menu*"});
  EXPECT_EQ(s.manager().currentName(), "");
}

TEST_F(FormManagerTest, AScreenRequestedFromAPopupReplacesBothBehindTheGate) {
  openMenu();
  s.manager().go("settings");
  s.manager().go("other");
  s.frames(2);
  EXPECT_EQ(s.stack(), (Strings{"menu", "settings*"}));  // still shown until the gate covers
  s.frames(1);
  EXPECT_EQ(s.stack(), Strings{"other*"});
  EXPECT_EQ(Manager::popupsAmount, 0u);
  // Disposed oldest first, at once, inside the new screen's opening.
  EXPECT_EQ(s.noted("formClosed"), (Strings{"formClosed menu", "formClosed settings"}));
  EXPECT_EQ(s.formLayer->numChildren(), 1);
}

TEST_F(FormManagerTest, DuringAGateAPopupOpensAtOnceAndANonPopupIsRefused) {
  openMenu();
  s.manager().go("other");
  s.manager().go("settings");
  EXPECT_EQ(s.stack(), (Strings{"menu", "settings*"}));
  s.manager().go("level");
  EXPECT_TRUE(s.h.logged("system Warnign ini Form 'level' - Becouse gate is active"));
  s.frames(3);  // the gate builds the screen it was started for; its opening disposes the popup
  EXPECT_EQ(s.stack(), Strings{"other*"});
  EXPECT_EQ(Manager::popupsAmount, 0u);
  s.manager().go("level");  // built, not yet finished: still refused
  EXPECT_EQ(s.noted("game_form_open level"), Strings{});
  s.frames(2);
  s.manager().go("level");
  s.frames(5);
  EXPECT_EQ(s.stack(), Strings{"level*"});
}

TEST_F(FormManagerTest, ReplayingTheShownScreenRebuildsItAndTheStackKeepsOne) {
  openMenu();
  s.manager().go("level");
  s.frames(5);
  auto first = s.top();
  s.manager().go("level");  // the opening of "level" closed "menu" and cleared the current name
  s.frames(5);
  ASSERT_NE(s.top(), first);
  EXPECT_TRUE(first->isFormDisposed());
  EXPECT_EQ(s.stack(), Strings{"level*"});
  s.manager().go("level", rt::Record::array({true}));
  s.frames(5);
  EXPECT_EQ(s.stack(), Strings{"level*"});
  EXPECT_EQ(s.top()->formParams(), rt::Record::array({true}));
}

TEST_F(FormManagerTest, RepeatedRequestsForTheCurrentNameAreIgnored) {
  s.manager().start();
  s.manager().go("menu");  // a double press while it opens
  s.frames(6);
  s.manager().go("menu");  // the first screen closed nothing: still the current name
  s.frames(6);
  EXPECT_EQ(s.noted("game_form_open"), Strings{"game_form_open menu"});
  s.manager().go("settings", nullptr, 99);  // any delay: at once
  EXPECT_EQ(s.stack(), (Strings{"menu", "settings*"}));
}

TEST_F(FormManagerTest, UnknownNamesAndClassesAreLoggedAndChangeNothing) {
  openMenu();
  s.manager().go("nowhere");
  s.manager().go("nowhere");
  EXPECT_TRUE(s.h.logged("system Error: Form 'nowhere' is not found"));
  EXPECT_FALSE(s.gates().active());
  EXPECT_EQ(s.manager().currentName(), "menu");

  s.manager().go("no_class");
  EXPECT_TRUE(s.h.logged("system Error: Form class 'test.NoSuchForm' of form 'no_class' is not found"));
  EXPECT_EQ(Manager::popupsAmount, 0u);
  EXPECT_EQ(s.stack(), Strings{"menu*"});
  s.manager().go("settings");  // the manager still works
  EXPECT_EQ(s.stack(), (Strings{"menu", "settings*"}));
}

TEST_F(FormManagerTest, ANewScreenOpensAfterTheOldOnesHaveClosed) {
  openMenu();
  s.manager().go("settings");
  testsupport::journal().clear();
  s.manager().go("other");
  s.frames(3);
  EXPECT_EQ(testsupport::journal(),
            (Strings{"gate covering", "music TestMusicGame", "game_form_open other", "game_form_close menu",
                     "formClosed menu", "game_form_close settings", "formClosed settings", "formOpened other",
                     "constructed other", "game_gate_close", "gate lifting"}));
}

}  // namespace
