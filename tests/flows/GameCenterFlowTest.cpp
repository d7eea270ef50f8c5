// The game booted headless as on iOS with a Game Center extension: the
// platform layer signs the player in at readiness, a won level sends the total
// score and a completed medal reaches Game Center.
#include <gtest/gtest.h>

#include "GameQor.h"
#include "games/GameEngine.h"
#include "support/MenuScreens.h"
#include "tandril/extensions/FakeGameCenter.h"
#include "tandril/extensions/ZuvoTandrilGameCenterModule.h"

namespace {

using testsupport::FakeGameCenter;
using Lines = std::vector<std::string>;

TEST(GameCenterFlow, AWonLevelOnIosSendsTheTotalScoreAndACompletedMedal) {
  // The fake must be installed before the boot, because the game creates and uses its extension
  // while starting.
  FakeGameCenter::install();
  testsupport::MenuScreens s("game_full", testsupport::kIos);
  ASSERT_NE(FakeGameCenter::last, nullptr);
  FakeGameCenter& fake = *FakeGameCenter::last;
  EXPECT_EQ(fake.calls, (Lines{"banners on", "authenticate"}));
  // The sign-in has to be answered before scores are sent. Clearing the calls afterwards lets the
  // counts below start from zero.
  fake.answerSignIn(true);
  fake.calls.clear();

  auto& shell = games::GameEngine::instance();
  shell.current_level(19);
  // The won level must cause a single call, the score. It carries the total over all levels, not
  // just the 42000 earned here.
  shell.startEndLevel(true, 42000, 3);
  ASSERT_EQ(fake.calls.size(), 1u);
  EXPECT_EQ(fake.calls[0],
            "score grp.net.pogglewoodgames.pogglewood.leaderboard " + std::to_string(shell.getTotalScore()));
  EXPECT_GT(shell.getTotalScore(), 0u);

  // Twenty passed levels complete this medal, which is reported at 100 percent.
  GameQor::instance()->am().checkCommonAchievement(game::AchievementsManager::PASS_HALF_LEVELS, 20);
  EXPECT_EQ(fake.calls.back(), "achievement grp.net.pogglewoodgames.pogglewood.medals.08 100");
  // One level more still meets the condition, but the number of calls stays at two: the score and
  // the first report.
  GameQor::instance()->am().checkCommonAchievement(game::AchievementsManager::PASS_HALF_LEVELS, 21);
  EXPECT_EQ(fake.calls.size(), 2u);  // a medal is reported once
}

TEST(GameCenterFlow, OnTheDesktopEveryServiceModuleStaysInertWithItsLogLine) {
  // Without a platform argument the game boots as on the desktop, where the extension classes do
  // not exist.
  testsupport::MenuScreens s("game_full");
  // The texts are matched as the modules write them, spelling included, so rewording a log line
  // breaks this test.
  for (const char* line :
       {"system GameCenter::Error INI GameCenter System. Exctension should be in PACKAGE",
        "system ZuvoTandrilSocialModule::Error INI ZuvoTandrilSocialModule System. Exctension "
        "should be in PACKAGE Error: class com.pogglewood.ane.social.ShareSheetExtension is not exist",
        "system RateBox::Error INI RateBox System. Exctension should be in PACKAGE Error: class "
        "com.pogglewood.ane.ratebox.RateBoxExtension is not exist",
        "ZuvoTandrilGoogleGameServiceModule init Error Error: class "
        "com.pogglewood.ane.games.GoogleGameServicesExtension is not exist"})
    EXPECT_TRUE(s.boot.h.logged(line)) << line;
  EXPECT_FALSE(tandril::extensions::ZuvoTandrilGameCenterModule::instance().available());
}

}  // namespace
