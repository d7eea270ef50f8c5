/*
 * Loads the game's ten stores from the built data, once for each edition, and checks the order in
 * which they complete and what they then answer. The parameterised fixture prepares the runtime,
 * data folder and class registrations, and its load step must run before a test reads the recorded
 * progress or asks the manager for anything. The remaining tests make stores directly, without the
 * manager, to show what happens with an empty folder and how a store's content is ready a frame
 * before its completion.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "depositary/GameDepositary.h"
#include "depositary/GameDepositaryClasses.h"
#include "depositary/GameFormDepositary.h"
#include "runtime/display/FontRegistry.h"
#include "tandril/depositary/DepositaryFixtures.h"
#include "tandril/depositary/ZuvoTandrilGameFrameworkDepositaryManager.h"

namespace {

using namespace depositarytest;
using Manager = tandril::depositary::ZuvoTandrilGameFrameworkDepositaryManager;

// The progress test relies on this order. The first seven names give steps 1 to 7, then the sound
// library gives step 8, the game store step 9 and the screen store step 10.
const std::vector<std::string> kStores = {
    "GameParticleFoodDepositary",   "GameParticleHideDepositary", "GameParticleStarDepositary",
    "GameParticleBubbleDepositary", "GameParticleBoomDepositary", "GameParticleBoom2Depositary",
    "GameFontDepositary",           "GameMediaDepositary",        "GameDepositary",
    "GameFormDepositary"};

// The edition name goes to the runtime as it is constructed, before the constructor body sets the
// data folder and registers the classes.
class GameStores : public ::testing::TestWithParam<const char*>, public depositarytest::StoreLoading {
 protected:
  GameStores() : r(GetParam()) {
    rt::Runtime::instance().setDataDir(POGGLEWOOD_DATA_DIR);
    registerDepositaryClasses();
  }
  // Loads the ten stores; records each progress value with its native frame.
  void load() {
    recordLoading(r, {kStores.begin(), kStores.end()});
  }
  StoreRuntime r;
};

TEST_P(GameStores, TenStoresGiveElevenProgressStepsAndReadyWithTheLast) {
  load();
  ASSERT_EQ(ready, 1);
  ASSERT_EQ(progress.size(), 11u);
  // Entry 0 is the value before any store is done, and entry i follows the i-th store: progress[3]
  // must be 0.3. The tolerance allows for rounding but not for a missed step of 0.1.
  for (std::size_t i = 0; i < progress.size(); ++i) EXPECT_NEAR(progress[i], i / 10.0, 1e-12) << i;
  EXPECT_EQ(readyAfter, 11u);  // raised in the same call as 1
  // 0 to 0.7 in the first loading frame; the sound library, the game store and
  // the screen store each complete on a later frame.
  for (std::size_t i = 1; i <= 7; ++i) EXPECT_EQ(frameOf[i], frameOf[0]) << i;
  EXPECT_LT(frameOf[7], frameOf[8]);
  EXPECT_LT(frameOf[8], frameOf[9]);
  EXPECT_LT(frameOf[9], frameOf[10]);
  EXPECT_EQ(r.count("system 1 ZuvoTandrilGameFrameworkAbstractAtlasDepositary Error create textture"), 0);
  EXPECT_EQ(r.count("system depositary_media Error Loading Depositary"), 0);
  for (auto& line : r.h.lines()) EXPECT_EQ(line.find("layout dictionary"), std::string::npos) << line;
}

TEST_P(GameStores, TheLoadedStoresAnswerTheGamesLookups) {
  load();
  ASSERT_EQ(ready, 1);
  auto& m = Manager::instance();
  EXPECT_EQ(m.getAtlasses("depositary_game").size(), 3u);
  EXPECT_EQ(m.getAtlasses("depositary").size(), 2u);
  EXPECT_EQ(m.getTextures("depositary", "AssetToggleSwitch").size(), 2u);
  EXPECT_EQ(m.getTextures("depositary_game", "AssetsGameBg2").size(), 1u);
  // A screen picture is found through the fallback when the game store is named.
  EXPECT_EQ(m.getTextures("depositary_game", "AssetPlayBtn").size(), 2u);
  for (const char* sound : {"AssetMusicMenu", "AssetMusicGame2", "AssetsMedia11", "AssetsMedia16", "AssetsMedia24"}) {
    auto s = m.getMedia("depositary_media", sound);
    ASSERT_NE(s, nullptr) << sound;
    // A length above zero shows that the name leads to real sound data, not just to an object.
    EXPECT_GT(s->lengthMs(), 0) << sound;
  }
  for (const char* fx : {"food", "hide", "star", "bubble", "boom", "boom2"}) {
    auto a = m.getParticle(fx, nullptr, true);
    auto b = m.getParticle(fx);
    ASSERT_NE(a, nullptr) << fx;
    ASSERT_NE(a->texture(), nullptr) << fx;
    // Two requests for the same effect must share one texture, whichever form of the call is used.
    EXPECT_EQ(a->texture(), b->texture()) << fx;
    EXPECT_GT(a->capacity(), 0) << fx;
  }
  // Text fields that name the game's font get the packaged file.
  EXPECT_EQ(rt::FontRegistry::instance().path(rt::FontRegistry::kDefaultFont),
            std::string(POGGLEWOOD_DATA_DIR) + "/fonts/Comfortaa-Bold.ttf");
}

// The edition becomes the end of the test's name, so it may hold only letters, digits and
// underscores and must be unique.
INSTANTIATE_TEST_SUITE_P(Editions, GameStores, ::testing::Values("game_full", "game_kids"),
                         [](const auto& info) { return std::string(info.param); });

TEST(GameStoresMissingData, StoresWithoutTheirFilesStillComplete) {
  StoreRuntime r;  // an empty data folder
  depositary::GameDepositary game;
  depositary::GameFormDepositary form;
  EXPECT_TRUE(game.getAtlases().empty());
  // One line for each page that cannot be made: three of the game store and two of the screen
  // store.
  EXPECT_EQ(r.count("system 1 ZuvoTandrilGameFrameworkAbstractAtlasDepositary Error create textture"), 5);
  r.frames(1);
  EXPECT_TRUE(game.completed());
  EXPECT_TRUE(form.completed());
}

TEST(GameStoreConstruction, ThreePagesAndTheDictionaryAnsweredFirstThenTheScreenStore) {
  StoreRuntime r;
  namespace fs = std::filesystem;
  for (int i = 0; i < 3; ++i)
    for (const char* ext : {".png", ".xml"}) {
      std::string file = "atlas/depositary_game/page" + std::to_string(i) + ext;
      // Copying a file does not create its folder, so the parent is made first. Six files are
      // copied, a picture and its description for each of three pages.
      fs::create_directories((r.dataDir() / file).parent_path());
      fs::copy_file(fs::path(POGGLEWOOD_DATA_DIR) / file, r.dataDir() / file, fs::copy_options::overwrite_existing);
    }
  r.write("layouts/depositary_game.json",
          R"({"Level22Clip": {"t": 0, "n": "level", "cl": "Level22Clip", "x": 0, "y": 0, "dxX": 0, "dyY": 0, "w": 10,
              "h": 10, "sx": 1, "sy": 1, "r": 0, "nf": 1, "pr": {},
              "ch": [{"t": 0, "n": "hero", "cl": "game.Hero", "x": 5, "y": 6, "dxX": 0, "dyY": 0, "w": 2, "h": 2,
                      "sx": 1, "sy": 1, "r": 0, "nf": 1, "pr": {"class": "game.Hero"}, "ch": []}]}})");
  // The files must be in place by now, because the checks below read pages and dictionary before
  // any frame has run.
  depositary::GameDepositary game;
  EXPECT_EQ(game.getAtlases().size(), 3u);
  ASSERT_NE(game.str(), nullptr);
  EXPECT_EQ(game.str()->size(), 1u);
  auto level = game.getVirtualDisplayObjectByName("Level22Clip");
  ASSERT_NE(level, nullptr);
  ASSERT_EQ(level->childrens().size(), 1u);
  EXPECT_EQ(level->childrens()[0]->name(), "hero");
  EXPECT_EQ(game.getVirtualDisplayObjectByName("AssetFormHelp1"), nullptr) << "never built from a symbol";
  // The content is already answered at this point, but completion waits for the next frame.
  EXPECT_FALSE(game.completed());
  r.frames(1);
  EXPECT_TRUE(game.completed());
  // The extra frames would reveal a second completion; the count below must stay at one.
  r.frames(3);
  EXPECT_EQ(std::count(r.h.lines().begin(), r.h.lines().end(), "handlerComplete"), 1);
}

}  // namespace
