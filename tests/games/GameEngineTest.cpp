/*
 * Checks the engine's level table and its saved progress without the application descriptor, by
 * handing iniWith a parsed table and a store name directly. Progress goes in through setLevelStars
 * and setLevelTime and comes back through the per-level getters and the pack and total sums. To
 * imitate a new run, a test closes the stores, resets the engine and starts it again in the same
 * user folder. The last tests cover two static helpers that need no table.
 */
#include "games/GameEngine.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "runtime/core/Log.h"
#include "runtime/core/Runtime.h"
#include "runtime/io/AtomicFile.h"
#include "runtime/io/LocalStore.h"

namespace fs = std::filesystem;

namespace {

using games::GameEngine;

// The source tree's data: the fixtures folder is <source>/tests/fixtures.
const std::string kShippedPacks =
    fs::path(POGGLEWOOD_FIXTURES).parent_path().parent_path().string() + "/assets/data/packs.xml";

// EXPECT is used here because a fatal gtest ASSERT works only in functions that return void; a
// failed parse is reported and the test goes on.
std::shared_ptr<pugi::xml_document> parse(const std::string& text) {
  auto doc = std::make_shared<pugi::xml_document>();
  EXPECT_TRUE(doc->load_string(text.c_str()));
  return doc;
}

std::shared_ptr<pugi::xml_document> shippedPacks() {
  auto doc = std::make_shared<pugi::xml_document>();
  EXPECT_TRUE(doc->load_file(kShippedPacks.c_str())) << kShippedPacks;
  return doc;
}

class GameEngineTest : public ::testing::Test {
 protected:
  // Stores and engine left by an earlier test are dropped before the user folder changes. The
  // folder carries the process id, so test processes running side by side do not share files.
  void SetUp() override {
    rt::Runtime::reset();
    rt::LocalStore::closeAll();
    GameEngine::reset();
    dir = fs::temp_directory_path() / ("game-engine-test-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    rt::Runtime::instance().setUserDir(dir.string());
    rt::Log::instance().setCapture(true);
    rt::Log::instance().setSink([](const std::string&) {});
  }
  void TearDown() override {
    rt::Log::instance().setSink(nullptr);
    fs::remove_all(dir);
  }
  GameEngine& start(const std::string& store = "1234567891.0.0") {
    auto& engine = GameEngine::instance();
    engine.iniWith(shippedPacks(), store, true);
    return engine;
  }
  // The store as the next run reads it.
  rt::Record onDisk(const std::string& store) {
    // The file is read and parsed directly instead of asking the open store, so values that were
    // set but never saved would not show up.
    std::string text;
    EXPECT_TRUE(rt::readFile(rt::LocalStore::open(store)->path(), text));
    return rt::Record::parse(text);
  }
  fs::path dir;
};

TEST_F(GameEngineTest, TheShippedTableHoldsTheFortyLevels) {
  struct Row {
    const char* id;
    int open, time;
    const char *bg, *level, *help;
  };
  // The rows follow the order of the file. Level names do not follow the ids (row 5 holds
  // LevelInit4_3Clip), so a name cannot be derived from its row.
  const Row table[] = {
      {"1", 0, 145, "AssetsGameBg1", "LevelInit1Clip", "AssetFormHelp1"},
      {"2", -1, 237, "AssetsGameBg2", "LevelInit2Clip", ""},
      {"3", -1, 230, "AssetsGameBg3", "LevelInit3Clip", "AssetFormHelp3"},
      {"4", -1, 340, "AssetsGameBg1", "LevelInit4Clip", "AssetFormHelp4"},
      {"5", -1, 223, "AssetsGameBg2", "LevelInit4_3Clip", "AssetFormHelp5"},
      {"6", -1, 196, "AssetsGameBg3", "LevelInit4_4Clip", "AssetFormHelp2"},
      {"7", -1, 298, "AssetsGameBg1", "LevelInit4_5Clip", "AssetFormHelp9"},
      {"8", -1, 449, "AssetsGameBg2", "", "AssetFormHelp8"},
      {"9", -1, 410, "AssetsGameBg3", "LevelInit7_2Clip", "AssetFormHelp7"},
      {"10", -1, 247, "AssetsGameBg1", "Level2_2Clip", "AssetFormHelp6"},
      {"11", -1, 250, "AssetsGameBg2", "Level2Clip", ""},
      {"12", -1, 421, "AssetsGameBg3", "Level29Clip", ""},
      {"13", -1, 511, "AssetsGameBg1", "Level3Clip", ""},
      {"14", -1, 531, "AssetsGameBg2", "Level7Clip", ""},
      {"15", -1, 586, "AssetsGameBg3", "Level14Clip", ""},
      {"16", -1, 576, "AssetsGameBg1", "", "AssetFormHelp8"},
      {"17", -1, 305, "AssetsGameBg2", "Level5Clip", ""},
      {"18", -1, 529, "AssetsGameBg3", "Level6Clip", ""},
      {"19", -1, 466, "AssetsGameBg1", "Level22Clip", ""},
      {"20", -1, 404, "AssetsGameBg2", "Level10Clip", ""},
      {"21", -1, 463, "AssetsGameBg3", "Level9Clip", ""},
      {"22", -1, 513, "AssetsGameBg1", "Level20Clip", ""},
      {"23", -1, 360, "AssetsGameBg2", "Level1Clip", ""},
      {"24", -1, 463, "AssetsGameBg3", "", "AssetFormHelp8"},
      {"25", -1, 487, "AssetsGameBg1", "Level34Clip", ""},
      {"26", -1, 623, "AssetsGameBg2", "Level35Clip", ""},
      {"27", -1, 708, "AssetsGameBg3", "Level12Clip", ""},
      {"28", -1, 359, "AssetsGameBg1", "Level21Clip", ""},
      {"29", -1, 370, "AssetsGameBg2", "Level19Clip", ""},
      {"30", -1, 229, "AssetsGameBg3", "Level26Clip", ""},
      {"31", -1, 469, "AssetsGameBg1", "Level27Clip", ""},
      {"32", -1, 514, "AssetsGameBg2", "", "AssetFormHelp8"},
      {"33", -1, 412, "AssetsGameBg3", "Level33Clip", ""},
      {"34", -1, 449, "AssetsGameBg1", "Level15Clip", ""},
      {"35", -1, 296, "AssetsGameBg2", "Level18Clip", ""},
      {"36", -1, 624, "AssetsGameBg3", "Level17Clip", ""},
      {"37", -1, 456, "AssetsGameBg1", "Level23Clip", ""},
      {"38", -1, 483, "AssetsGameBg2", "Level16Clip", ""},
      {"39", -1, 510, "AssetsGameBg3", "Level13Clip", ""},
      {"40", -1, 962, "AssetsGameBg1", "", "AssetFormHelp8"},
  };
  auto& engine = start();
  ASSERT_EQ(engine.packs().size(), 1u);
  const auto& pack = engine.packs()[0];
  EXPECT_EQ(pack.id(), "0");
  EXPECT_EQ(pack.name(), "1. Pack Name");
  EXPECT_EQ(pack.icon_asset(), "AssetSelectPackItem1");
  // Fatal on purpose: the loop below indexes the levels by the table's size.
  ASSERT_EQ(pack.levels().size(), std::size(table));
  for (std::size_t i = 0; i < std::size(table); ++i) {
    const auto& want = table[i];
    const auto& level = pack.levels()[i];
    SCOPED_TRACE(want.id);
    EXPECT_EQ(level.id(), want.id);
    EXPECT_EQ(level.open(), want.open);
    EXPECT_EQ(level.time(), want.time);
    EXPECT_EQ(level.bg(), want.bg);
    EXPECT_EQ(level.level(), want.level);
    EXPECT_EQ(level.help(), want.help);
  }
  // 40 levels with at most 3 stars each.
  EXPECT_EQ(engine.getPackStarsAmount(0), 120u);
  EXPECT_EQ(engine.getTotalStarsAmount(), 120u);
}

TEST_F(GameEngineTest, RecordsAreReadByElementNameOnly) {
  auto& engine = GameEngine::instance();
  games::ShellSettings settings;
  settings.SCORE = "grp.test.leaderboard";
  engine.setSettings(settings);
  // The first record has its fields in an unusual order, an XML comment stands between the
  // records, and a level nested in <extra> must not become a third one. The second pack has no
  // levels at all.
  engine.iniWith(parse(R"(<packs>
      <pack><levels>
        <!-- a comment between records -->
        <level><help>H</help><id>7</id><level>L7</level><bg>B</bg><open>-2</open><time>x</time></level>
        <level><id>8</id><extra><level><id>nested</id></level></extra></level>
      </levels><ios_leaderboard>old</ios_leaderboard></pack>
      <pack><levels/></pack>
    </packs>)"),
                 "s", false);
  ASSERT_EQ(engine.packs().size(), 2u);
  const auto& levels = engine.packs()[0].levels();
  ASSERT_EQ(levels.size(), 2u) << "only direct children of levels are records";
  EXPECT_EQ(levels[0].id(), "7");
  EXPECT_EQ(levels[0].level(), "L7");
  EXPECT_EQ(levels[0].help(), "H");
  EXPECT_EQ(levels[0].open(), -2);
  EXPECT_EQ(levels[0].time(), 0) << "not a number";
  // A missing text field reads as empty and a missing number as 0.
  EXPECT_EQ(levels[1].bg(), "");
  EXPECT_EQ(levels[1].open(), 0);
  // The setting takes the place of the "old" written in the file.
  EXPECT_EQ(engine.packs()[0].ios_leaderboard(), "grp.test.leaderboard");
  EXPECT_EQ(engine.packs()[1].ios_leaderboard(), "") << "only the first pack gets the setting";
  // getLevel takes a position, not an id: position 1 holds id 8, and position 2 is past the end
  // and gives null.
  EXPECT_EQ(engine.getLevel(1)->id(), "8");
  EXPECT_EQ(engine.getLevel(2), nullptr);
}

TEST_F(GameEngineTest, FirstStartWritesOneEmptyListPerPack) {
  start("1234567891.0.0");
  rt::Record saved = onDisk("1234567891.0.0");
  // The shipped table has one pack, hence one inner list under each key.
  EXPECT_EQ(saved, rt::Record::parse(R"({"so_times": [[]], "so_stars": [[]]})"));
}

TEST_F(GameEngineTest, KeepsTheBestTimeAndStarsAndScoresThem) {
  auto& engine = start();
  EXPECT_FALSE(engine.isLevelComplete(0, 0));
  EXPECT_EQ(engine.getLevelTime(0, 0), 0u);
  EXPECT_EQ(engine.getLevelStars(0, 0), 0u);
  EXPECT_EQ(engine.getTotalScore(), 0u);

  // The first two fields go in; the other three are what must be stored and scored after both
  // setters have run.
  struct Win {
    std::uint32_t time, stars;
    std::uint32_t storedTime, storedStars, score;
  };
  // Times are in milliseconds. A level scores the seconds left of 180, plus 100 for each star,
  // rounded: 180 - 45.3 = 134.7, and with 300 for three stars that is 434.7, so 435. A lower time
  // or a higher star count replaces the stored one.
  const Win wins[] = {
      {45300, 3, 45300, 3, 435},  // 134.7 s under the limit + 300
      {50000, 1, 45300, 3, 435},  // worse: nothing changes
      {45300, 3, 45300, 3, 435},  // equal: stars written again, time kept
      {45299, 5, 45299, 3, 435},  // 5 stars over a stored 3 writes 3; 134.701 + 300 rounds to 435
  };
  for (const auto& w : wins) {
    SCOPED_TRACE(w.time);
    engine.setLevelStars(0, 0, w.stars);
    engine.setLevelTime(0, 0, w.time);
    EXPECT_TRUE(engine.isLevelComplete(0, 0));
    EXPECT_EQ(engine.getLevelTime(0, 0), w.storedTime);
    EXPECT_EQ(engine.getLevelStars(0, 0), w.storedStars);
    EXPECT_EQ(engine.getPackScore(0), w.score);
  }
  // A sparse list: level 5 won without levels 1 to 4.
  engine.setLevelTime(0, 5, 179500);  // half a point rounds up
  EXPECT_EQ(engine.getPackScore(0), 435u + 1u);
  engine.setLevelStars(0, 7, 2);
  engine.setLevelTime(0, 7, 200000);  // over the limit: stars only
  // Level 7 took 200 s, so its time part is 0 rather than -20, and its two stars add 200.
  EXPECT_EQ(engine.getTotalScore(), 435u + 1u + 200u);
  EXPECT_EQ(engine.getTotalStars(), 5u);
  // Storing index 5 left gaps below it. A gap reads as not won, unlike the stored 0 tried next.
  EXPECT_FALSE(engine.isLevelComplete(0, 3));

  // A stored 0 counts as complete but adds nothing.
  engine.setLevelStars(0, 9, 3);
  // With a time of 0 the level's three stars are left out of the score as well, so the total does
  // not grow by 300.
  engine.setLevelTime(0, 9, 0);
  EXPECT_TRUE(engine.isLevelComplete(0, 9));
  EXPECT_EQ(engine.getTotalScore(), 435u + 1u + 200u);

  // All of it is on disk for the next run.
  rt::LocalStore::closeAll();
  GameEngine::reset();
  auto& again = start();
  EXPECT_EQ(again.getLevelTime(0, 0), 45299u);
  EXPECT_EQ(again.getLevelStars(0, 7), 2u);
  EXPECT_EQ(again.getTotalScore(), 435u + 1u + 200u);
}

TEST_F(GameEngineTest, ANewVersionNumberStartsWithEmptyProgress) {
  // The store name ends in the version, so 1.0.1 opens another file and the time saved here is not
  // carried over.
  start("1234567891.0.0").setLevelTime(0, 0, 1000);
  rt::LocalStore::closeAll();
  GameEngine::reset();
  auto& engine = start("1234567891.0.1");
  EXPECT_FALSE(engine.isLevelComplete(0, 0));
  EXPECT_EQ(engine.getTotalScore(), 0u);
}

TEST_F(GameEngineTest, ADamagedStoreReadsAsAbsentAndNeverCrashes) {
  {
    // Damage inside a list is judged entry by entry: the text, the null and the object read as not
    // played, while the 2000 between them is still used.
    auto store = rt::LocalStore::open("damaged");
    store->set("so_times", rt::Record::parse(R"([["soon", 2000, null, {"x": 1}]])"));
    store->set("so_stars", "lots");
    store->save();
  }
  rt::LocalStore::closeAll();
  auto& engine = start("damaged");
  EXPECT_FALSE(engine.isLevelComplete(0, 0));
  EXPECT_EQ(engine.getLevelTime(0, 0), 0u);
  EXPECT_EQ(engine.getLevelTime(0, 1), 2000u);
  EXPECT_FALSE(engine.isLevelComplete(0, 3));
  EXPECT_EQ(engine.getLevelStars(0, 1), 0u) << "the mistyped stars list was replaced";
  engine.setLevelStars(0, 1, 2);
  EXPECT_EQ(engine.getLevelStars(0, 1), 2u);

  // A pack without its lists stores nothing and says so.
  engine.setLevelStars(4, 0, 2);
  engine.setLevelTime(4, 0, 900);
  EXPECT_TRUE(rt::Log::instance().contains("Error setLevelStars 4 0 2"));
  EXPECT_TRUE(rt::Log::instance().contains("Error setLevelTime 4 0 900"));
  EXPECT_EQ(engine.getLevelStars(4, 0), 0u);
  EXPECT_FALSE(engine.isLevelComplete(4, 0));
  EXPECT_EQ(engine.getPackScore(4), 0u);
}

TEST_F(GameEngineTest, AMistypedProgressListIsReplacedWithALineAndACopyOfTheFile) {
  std::string path;
  {
    auto store = rt::LocalStore::open("mistyped");
    store->set("so_times", rt::Record::parse("[[1500]]"));
    store->set("so_stars", "lots");
    store->save();
    path = store->path();
  }
  // Read before the engine starts, because the start replaces the bad list; the copy is compared
  // with these bytes.
  std::string before;
  ASSERT_TRUE(rt::readFile(path, before));
  rt::LocalStore::closeAll();
  auto& engine = start("mistyped");
  EXPECT_EQ(engine.getLevelTime(0, 0), 1500u);  // the list that was right is kept
  EXPECT_TRUE(rt::Log::instance().contains("Store mistyped: so_stars is not a list; it starts empty (the file is copied to " +
                                           path + ".corrupt)"));
  std::string copy;
  ASSERT_TRUE(rt::readFile(path + ".corrupt", copy));
  EXPECT_EQ(copy, before);
  // The message names the damaged list alone.
  EXPECT_FALSE(rt::Log::instance().contains("so_times is not a list"));
}

TEST(GameEngineFormatTest, NumberFormatPadsTheRoundedValue) {
  struct Case {
    double value;
    std::uint32_t amount;
    const char* text;
  };
  // The value is rounded first and then padded with zeros: 6.5 becomes 7 and "07", 6.49 becomes
  // "06". The amount is a minimum width, so 123 is not cut to two digits.
  const Case cases[] = {{7, 2, "07"},   {12, 2, "12"},  {123, 2, "123"}, {6.5, 2, "07"},
                        {7, 3, "007"},  {0, 2, "00"},   {40, 2, "40"},   {6.49, 2, "06"}};
  for (const auto& c : cases) EXPECT_EQ(GameEngine::getNumberFormat(c.value, c.amount), c.text) << c.value;
}

TEST(GameEngineFormatTest, NewFramesFollowTheStageFrameRate) {
  rt::Runtime::reset();
  rt::Runtime::instance().setFrameRate(30);
  // Frame counts are meant for 60 frames a second and scaled to the stage's rate, halves rounding
  // up: at 30, 25 becomes 12.5 and then 13, and 5 becomes 2.5 and then 3. At 60 the count stays as
  // it is.
  const std::pair<std::uint32_t, std::uint32_t> at30[] = {{40, 20}, {250, 125}, {5, 3}, {3, 2}, {25, 13}, {0, 0}};
  for (auto [frames, want] : at30) EXPECT_EQ(GameEngine::getNewFrames(frames), want) << frames;
  rt::Runtime::instance().setFrameRate(60);
  EXPECT_EQ(GameEngine::getNewFrames(25), 25u);
}

}  // namespace
