// The game booted headless and walked by taps: main menu, settings (languages,
// music and sound), level selection, a level that the test ends, the complete
// screen and continue.
#include <gtest/gtest.h>

#include "forms/GameSettingsForm.h"
#include "games/GameEngine.h"
#include "support/MenuScreens.h"
#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/ZuvoTandrilGameFrameworkLocalisation.h"
#include "tandril/media/ZuvoTandrilGameFrameworkMusic.h"
#include "tandril/media/ZuvoTandrilGameFrameworkSound.h"

namespace {

using testsupport::MenuScreens;
using tandril::ZuvoTandrilGameFramework;
using Names = std::vector<std::string>;

// Settings changed at the start are checked again at the end: the language picked on the settings
// screen must survive every later change of screen.
TEST(MenuFlow, MenuSettingsLevelSelectionALevelCompleteAndContinue) {
  MenuScreens s("game_full");
  auto& framework = ZuvoTandrilGameFramework::instance();
  ASSERT_EQ(s.openNames(), Names{"main_menu"});
  s.frames(40);

  s.tap("main_menu", "settings_btn");
  ASSERT_EQ(s.openNames(), (Names{"main_menu", "settings"}));
  s.frames(40);
  auto settings = s.formAs<forms::GameSettingsForm>("settings");
  // Each tap moves one language on, so the loop ends on Russian, and both "RUS" checks rest on
  // that.
  for (const char* language : {"Українська", "Русский"}) {
    s.tap("settings", "language_btn");
    EXPECT_EQ(settings->getFormButtonByName("language_btn")->text(), language);
    s.frames(10);
  }
  EXPECT_EQ(framework.localisation().language(), "RUS");
  // A switch is made of two buttons with one of them visible. The button to tap is looked up anew
  // before each tap, because the tap changes which one shows.
  auto shown = [](const tandril::ui::ZuvoTandrilGameToggleSwitche2& t) -> rt::Button& {
    return t.onButton()->visible() ? *t.onButton() : *t.offButton();
  };
  // Both start switched on, so the first pass turns them off and the second restores them.
  for (bool on : {false, true}) {
    s.tap(shown(*settings->musicSwitch()));
    s.tap(shown(*settings->soundSwitch()));
    EXPECT_EQ(framework.music().music(), on);
    EXPECT_EQ(framework.sound().sound(), on);
    s.frames(10);
  }
  s.tap("settings", "close_btn");
  s.frames(40);
  ASSERT_EQ(s.openNames(), Names{"main_menu"});

  s.tap("main_menu", "play_btn");
  s.settle();
  ASSERT_EQ(s.openNames(), Names{"select_level"});
  // Levels count from 0: 6 is the seventh level, and continue must lead to 7.
  games::GameEngine::instance().current_level(6);
  framework.goToForm("level");  // as a level button of the selection does
  s.settle();
  ASSERT_EQ(s.openNames(), Names{"level"});

  // The complete screen opens within this call, over the level screen, so no frame is run before
  // the check. The stars are stored under pack 0, level 6.
  games::GameEngine::instance().startEndLevel(true, 42000, 2);  // the level ends won, with 2 stars
  ASSERT_EQ(s.openNames(), (Names{"level", "complete"}));
  EXPECT_EQ(games::GameEngine::instance().getLevelStars(0, 6), 2u);
  s.frames(40);
  s.tap("complete", "continue_btn");
  s.settle();
  EXPECT_EQ(s.openNames(), Names{"level"});
  EXPECT_EQ(games::GameEngine::instance().current_level(), 7u);
  EXPECT_EQ(framework.localisation().language(), "RUS");
}

}  // namespace
