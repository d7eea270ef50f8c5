// Two runs of the game, one after another, over one user folder: the first
// plays the level ends as the level screen does, the second reads back what
// the first saved. Each run is a child process of its own, so every singleton
// starts fresh as in a real restart.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "GameQor.h"
#include "games/GameEngine.h"
#include "runtime/core/Runtime.h"
#include "support/GameBoot.h"
#include "support/TempFolder.h"

namespace {

using game::AchievementsManager;
using games::GameEngine;

// Boots the full edition over `userDir` up to "framework_ini" and runs `body`
// in a child process; true when the child ran without a failed expectation.
bool runGame(const std::string& userDir, const std::function<void()>& body) {
  std::fflush(nullptr);
  pid_t child = fork();
  if (child == 0) {
    {
      testsupport::GameBoot g("game_full");
      rt::Runtime::instance().setUserDir(userDir);
      g.place();
      g.h.frames(5);
      body();
    }
    std::fflush(nullptr);
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// What the level screen does after a won level.
void winLevel(std::uint32_t level, std::uint32_t stars, std::uint32_t timeMs) {
  auto& shell = GameEngine::instance();
  auto& qor = *GameQor::instance();
  shell.current_level(level);
  qor.am().checkCommonAchievement(AchievementsManager::PASS_HALF_LEVELS, level + 1);
  qor.am().checkCommonAchievement(AchievementsManager::PASS_ALL_LEVELS, level + 1);
  shell.startEndLevel(true, timeMs, stars);
  qor.am().checkCommonAchievement(AchievementsManager::GET_60_STARS, shell.getTotalStars());
  qor.am().checkCommonAchievement(AchievementsManager::ALL_STARS, shell.getTotalStars());
  qor.pellaryManager().saveAchievementsData(qor.player());
}

TEST(ShellRestartFlow, ProgressAndMedalsWrittenByOneRunAreReadByTheNext) {
  testsupport::TempFolder folder("pogglewood-restart");
  const std::string userDir = folder.str();

  bool first = runGame(userDir, [] {
    auto& am = GameQor::instance()->am();
    for (int i = 0; i < 5; ++i) am.checkCommonAchievement(AchievementsManager::CANNON_5);
    // Completed at once through the shell, during the run.
    EXPECT_TRUE(am.getAchievementByKey(AchievementsManager::CANNON_5)->isComplete());
    winLevel(19, 3, 45300);
    EXPECT_TRUE(am.getAchievementByKey(AchievementsManager::PASS_HALF_LEVELS)->isComplete());
    winLevel(0, 2, 60000);
    am.checkCommonAchievement(AchievementsManager::FEED_PIG);  // after the last level end: never saved
    EXPECT_EQ(GameEngine::instance().getTotalStars(), 5u);
  });
  ASSERT_TRUE(first) << "the first run";

  bool second = runGame(userDir, [] {
    auto& shell = GameEngine::instance();
    auto& am = GameQor::instance()->am();
    EXPECT_EQ(shell.getLevelStars(0, 19), 3u);
    EXPECT_EQ(shell.getLevelTime(0, 19), 45300u);
    EXPECT_EQ(shell.getLevelStars(0, 0), 2u);
    EXPECT_TRUE(shell.isLevelComplete(0, 0));
    EXPECT_FALSE(shell.isLevelComplete(0, 1));
    EXPECT_EQ(shell.getTotalScore(), 435u + 320u);

    EXPECT_EQ(am.getAchievementByKey(AchievementsManager::CANNON_5)->currentCount(), 5);
    EXPECT_TRUE(am.getAchievementByKey(AchievementsManager::CANNON_5)->isComplete());
    EXPECT_EQ(am.getAchievementByKey(AchievementsManager::PASS_HALF_LEVELS)->currentCount(), 20);
    EXPECT_TRUE(am.getAchievementByKey(AchievementsManager::PASS_HALF_LEVELS)->isComplete());
    EXPECT_EQ(am.getAchievementByKey(AchievementsManager::GET_60_STARS)->currentCount(), 5);
    EXPECT_FALSE(am.getAchievementByKey(AchievementsManager::GET_60_STARS)->isComplete());
    EXPECT_EQ(am.getAchievementByKey(AchievementsManager::FEED_PIG)->currentCount(), 0);
    EXPECT_EQ(GameQor::instance()->player().achievementsData.size(), 10u);
  });
  EXPECT_TRUE(second) << "the second run";
}

}  // namespace
