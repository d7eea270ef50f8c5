/*
 * Runs the medal counts and the end of a level against a real local store in a temporary
 * directory, with a fake in place of the platform. The fixture's startRun loads settings, packs
 * and saved medals in the order the manager needs them, and restart repeats it to show what was
 * stored. The tests change counts through the manager or a simulated win, then read the counts
 * back, along with the reports and screens the fake has recorded. The last test needs none of this
 * and checks how a level time is turned into milliseconds.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "etc/PellaryManager.h"
#include "game/AchievementsManager.h"
#include "game/Player.h"
#include "games/FakeShellServices.h"
#include "games/GameEngine.h"
#include "runtime/core/Log.h"
#include "runtime/core/Runtime.h"
#include "runtime/io/LocalStore.h"

namespace fs = std::filesystem;

namespace {

using game::AchievementsManager;
using games::GameEngine;

// Two steps up from the fixtures folder: /a/tests/fixtures gives /a. With a slash at the end of
// the path the first step would remove just that slash.
const fs::path kSource = fs::path(POGGLEWOOD_FIXTURES).parent_path().parent_path();

// Members are destroyed in reverse order, so the manager, declared last, goes before the player it
// was built on.
class AchievementsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Runtime::reset();
    rt::LocalStore::closeAll();
    GameEngine::reset();
    // The process id keeps test processes that run at the same time out of each other's directory.
    dir = fs::temp_directory_path() / ("achievements-test-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    rt::Runtime::instance().setUserDir(dir.string());
    rt::Runtime::instance().setDataDir((kSource / "assets" / "data").string());
    rt::Log::instance().setSink([](const std::string&) {});
    // Comes last: the store is opened in here and needs the user directory set and emptied first.
    startRun();
  }
  void TearDown() override {
    rt::Log::instance().setSink(nullptr);
    fs::remove_all(dir);
  }
  // What a start of the game does: settings, pack table, stored medals, then the manager.
  void startRun() {
    auto& engine = GameEngine::instance();
    engine.setSettings(games::ShellSettings::forEdition("game_full"));
    auto packs = std::make_shared<pugi::xml_document>();
    ASSERT_TRUE(packs->load_file((kSource / "assets" / "data" / "packs.xml").c_str()));
    engine.iniWith(packs, "1234567891.0.0", true);
    services = std::make_shared<testsupport::FakeShellServices>();
    engine.setServices(services);
    pellary = std::make_unique<etc::PellaryManager>(rt::LocalStore::open("123456789_gameframework_v1.0"));
    player = std::make_unique<game::Player>();
    // Saved medals go into the player before the manager is built, since the manager fills in the
    // entries that are missing. On a first start there is nothing saved and the player stays as
    // constructed.
    if (auto stored = pellary->getAchievementsData()) player->achievementsData = *stored;
    am = std::make_unique<AchievementsManager>(*player);
    services->manager = am.get();
  }
  // The manager goes first because startRun replaces its player. Closing the stores makes the new
  // run open them again. The fake is new as well: its lists start empty, and platform flags set
  // before a restart are lost.
  void restart() {
    am.reset();
    GameEngine::reset();
    rt::LocalStore::closeAll();
    startRun();
  }
  // The level screen's steps after a won level.
  void winLevel(std::uint32_t level, std::uint32_t stars, std::uint32_t timeMs = 60000) {
    // Levels count from 0 here and from 1 in the medals, so level 18 is passed on as 19. The star
    // checks must follow startEndLevel, which stores the stars that getTotalStars adds up. The
    // save at the end is what lets a later restart find the counts.
    auto& engine = GameEngine::instance();
    engine.current_level(level);
    am->checkCommonAchievement(AchievementsManager::PASS_HALF_LEVELS, level + 1);
    am->checkCommonAchievement(AchievementsManager::PASS_ALL_LEVELS, level + 1);
    engine.startEndLevel(true, timeMs, stars);
    am->checkCommonAchievement(AchievementsManager::GET_60_STARS, engine.getTotalStars());
    am->checkCommonAchievement(AchievementsManager::ALL_STARS, engine.getTotalStars());
    pellary->saveAchievementsData(*player);
  }
  // The key must be one of the ten medals: for an unknown one the lookup gives null, which is not
  // checked here.
  int count(const char* key) { return am->getAchievementByKey(key)->currentCount(); }
  bool complete(const char* key) { return am->getAchievementByKey(key)->isComplete(); }

  fs::path dir;
  std::shared_ptr<testsupport::FakeShellServices> services;
  std::unique_ptr<etc::PellaryManager> pellary;
  std::unique_ptr<game::Player> player;
  std::unique_ptr<AchievementsManager> am;
};

TEST_F(AchievementsTest, TheManagerHoldsTheTenMedalsInOrder) {
  // The last three targets fit together: 40 levels, half of them 20, and 40 levels with 3 stars
  // each make 120.
  const std::pair<const char*, int> medals[] = {
      {"eatPepper", 1},  {"bearOnTramplin", 1}, {"feedPig", 1},         {"eat50food", 50},    {"eat100food", 100},
      {"cannon5", 5},    {"get60Stars", 60},    {"passHalfLevels", 20}, {"passAllLevels", 40}, {"allStars", 120}};
  ASSERT_EQ(am->achievements().size(), std::size(medals));
  for (std::size_t i = 0; i < std::size(medals); ++i) {
    EXPECT_EQ(am->achievements()[i].key(), medals[i].first);
    EXPECT_EQ(am->achievements()[i].maxCount(), medals[i].second);
    EXPECT_EQ(am->achievements()[i].currentCount(), 0);
    EXPECT_FALSE(am->achievements()[i].isComplete());
  }
  EXPECT_EQ(am->getAchievementByKey("noSuchMedal"), nullptr);
}

TEST_F(AchievementsTest, LevelMedalsFollowTheHighestLevelWon) {
  winLevel(18, 1);  // level 19
  EXPECT_EQ(count("passHalfLevels"), 19);
  EXPECT_FALSE(complete("passHalfLevels"));
  winLevel(19, 1);  // level 20
  EXPECT_TRUE(complete("passHalfLevels"));
  winLevel(4, 1);  // level 5
  // A count passed in replaces the old one if it is higher: 5 after 20 leaves both medals at 20.
  EXPECT_EQ(count("passHalfLevels"), 20);
  EXPECT_EQ(count("passAllLevels"), 20);
  EXPECT_FALSE(complete("passAllLevels"));
}

TEST_F(AchievementsTest, WinningLevelFortyFirstCompletesBothLevelMedals) {
  // The number of the level counts, not how many were won: one win takes the count from 0 to 40.
  winLevel(39, 0);
  EXPECT_TRUE(complete("passHalfLevels"));
  EXPECT_TRUE(complete("passAllLevels"));
  EXPECT_EQ(count("passAllLevels"), 40);
}

TEST_F(AchievementsTest, StarMedalsFollowTheBestStarsStored) {
  // 20 levels with 3 stars give 60, the whole of one target and half of the other.
  for (std::uint32_t level = 0; level < 20; ++level) winLevel(level, 3);
  EXPECT_EQ(count("get60Stars"), 60);
  EXPECT_TRUE(complete("get60Stars"));
  EXPECT_FALSE(complete("allStars"));
  winLevel(0, 2);  // fewer stars than stored: the total stays
  EXPECT_EQ(count("allStars"), 60);
}

TEST_F(AchievementsTest, AddedCountsGoOnPastTheirTarget) {
  // Without a number each call adds one: 49 calls fall short, the 50th completes the medal, and 60
  // more give 110.
  for (int i = 0; i < 49; ++i) am->checkCommonAchievement("eat50food");
  EXPECT_FALSE(complete("eat50food"));
  am->checkCommonAchievement("eat50food");
  EXPECT_TRUE(complete("eat50food"));
  for (int i = 0; i < 60; ++i) am->checkCommonAchievement("eat50food");
  EXPECT_EQ(count("eat50food"), 110);

  am->checkCommonAchievement("bearOnTramplin");
  am->checkCommonAchievement("bearOnTramplin");
  EXPECT_EQ(count("bearOnTramplin"), 2);

  am->checkCommonAchievement("noSuchMedal", 5);
  EXPECT_EQ(player->achievementsData.count("noSuchMedal"), 0u);
}

TEST_F(AchievementsTest, AMedalIsReportedOnceWhereThePlatformTakesReports) {
  struct Case {
    const char* name;
    bool installed, ios, portalMissing;
    std::vector<std::string> sent;
  };
  const std::string gameCenterId = "grp.net.pogglewoodgames.pogglewood.medals.02";
  // A copy, because each restart below resets the engine that owns the settings.
  const std::string portalId = GameEngine::instance().settings().portalMedals.at("bearOnTramplin");
  ASSERT_EQ(portalId.size(), 32u);
  const Case cases[] = {
      {"desktop", true, false, false, {}},
      {"ios", true, true, false, {"gamecenter medal " + gameCenterId + " 100"}},
      {"web page", false, false, false, {"portal medal " + portalId + " Flying Bear"}},
      {"web page without portal engine", false, false, true, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Before the flags, which belong to the fake that restart creates.
    restart();
    services->installed = c.installed;
    services->ios = c.ios;
    services->portalMissing = c.portalMissing;
    am->checkCommonAchievement("bearOnTramplin");
    // The second call raises the count of a medal already complete and must add no second report.
    am->checkCommonAchievement("bearOnTramplin");
    EXPECT_TRUE(complete("bearOnTramplin"));
    EXPECT_EQ(services->sent, c.sent);
  }
}

TEST_F(AchievementsTest, ALevelEndStoresSubmitsAndOpensItsScreen) {
  struct Case {
    const char* name;
    bool installed, ios, portalMissing;
    std::vector<std::string> sent;
  };
  // A reference into the engine, used up while the cases are built, before the first restart
  // resets that engine.
  const auto& settings = GameEngine::instance().settings();
  // 45.3 s and 3 stars: 435 points.
  const Case cases[] = {
      {"desktop", true, false, false, {}},
      {"ios", true, true, false, {"gamecenter score " + settings.SCORE + " 435"}},
      {"web page", false, false, false, {"portal score " + settings.SCORE_WEB + " Top Score 435"}},
      {"web page without portal engine", false, false, true, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir);  // a first start for each case
    restart();
    services->installed = c.installed;
    services->ios = c.ios;
    services->portalMissing = c.portalMissing;
    auto& engine = GameEngine::instance();
    engine.current_level(2);
    engine.startEndLevel(true, 45300, 3);
    EXPECT_EQ(engine.getLevelTime(0, 2), 45300u);
    EXPECT_EQ(engine.getLevelStars(0, 2), 3u);
    EXPECT_EQ(services->sent, c.sent);
    ASSERT_EQ(services->forms.size(), 1u);
    EXPECT_EQ(services->forms[0].first, "complete");
    EXPECT_EQ(services->forms[0].second, rt::Record::array({3}));
  }
}

TEST_F(AchievementsTest, ALostLevelOpensTheLostScreenAndStoresNothing) {
  // With the desktop flags the list would stay empty even after a win; on iOS a score sent by
  // mistake would show.
  services->ios = true;
  auto& engine = GameEngine::instance();
  engine.current_level(4);
  engine.startEndLevel(false);
  ASSERT_EQ(services->forms.size(), 1u);
  EXPECT_EQ(services->forms[0].first, "lost");
  EXPECT_EQ(services->forms[0].second, rt::Record::array({0}));
  EXPECT_TRUE(services->sent.empty());
  EXPECT_FALSE(engine.isLevelComplete(0, 4));
}

TEST_F(AchievementsTest, StoredDataIsKeptAndOnlyMissingEntriesAreAdded) {
  auto store = rt::LocalStore::open("123456789_gameframework_v1.0");
  // One entry of each kind: complete, without a count and with text for a flag, no object at all,
  // and a key outside the ten medals. Unusable values read as 0 and false, while the unknown medal
  // is kept.
  store->set("achievementsData", rt::Record::parse(R"({
      "eatPepper": {"currentCount": 3, "isComplete": true},
      "feedPig": {"isComplete": "yes"},
      "cannon5": "broken",
      "retiredMedal": {"currentCount": 7, "isComplete": false}})"));
  store->save();
  restart();
  EXPECT_EQ(count("eatPepper"), 3);
  EXPECT_TRUE(complete("eatPepper"));
  EXPECT_EQ(count("feedPig"), 0);
  EXPECT_FALSE(complete("feedPig"));
  EXPECT_EQ(count("cannon5"), 0);
  EXPECT_EQ(player->achievementsData["retiredMedal"]["currentCount"], 7);
  EXPECT_EQ(count("eat50food"), 0);
}

TEST_F(AchievementsTest, ProgressAndMedalsSurviveARestart) {
  EXPECT_FALSE(pellary->getAchievementsData().has_value()) << "nothing before the first save";
  for (int i = 0; i < 3; ++i) am->checkCommonAchievement("cannon5");
  // This win also saves the three cannon5 counts, which the calls above had not yet put into the
  // store.
  winLevel(0, 2, 30000);
  restart();
  EXPECT_EQ(count("cannon5"), 3);
  EXPECT_EQ(count("passHalfLevels"), 1);
  ASSERT_TRUE(pellary->getAchievementsData().has_value());
  // Medals still at zero are stored too.
  EXPECT_EQ(pellary->getAchievementsData()->size(), 10u);
  EXPECT_EQ(GameEngine::instance().getLevelStars(0, 0), 2u);
  EXPECT_EQ(GameEngine::instance().getLevelTime(0, 0), 30000u);
}

TEST(LevelTimeTest, RoundsAndClampsToUnsignedMilliseconds) {
  EXPECT_EQ(games::levelTimeMs(45300.4), 45300u);
  EXPECT_EQ(games::levelTimeMs(45300.5), 45301u);
  // -150000 ms becomes 0. Converting a negative, NaN or too large double to unsigned is undefined
  // in C++, so the limits have to apply before the conversion; 1e12 ends at the highest 32-bit
  // value.
  EXPECT_EQ(games::levelTimeMs((2000 - 2150) * 1000.0), 0u) << "a diving score above 2000";
  EXPECT_EQ(games::levelTimeMs(NAN), 0u);
  EXPECT_EQ(games::levelTimeMs(1e12), 4294967295u);
}

}  // namespace
