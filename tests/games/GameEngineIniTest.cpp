/*
 * Starts the game engine the way the application does, through the framework addons and an
 * application descriptor, and checks what follows from that: the name of the progress store and a
 * level end on the desktop. Each test gets an empty user folder, and startWithVersion() can be
 * called again after a reset to play the part of a second run.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "GameSettings.h"
#include "ZuvoTandrilGameFrameworkAddons.h"
#include "games/GameEngine.h"
#include "runtime/core/Log.h"
#include "runtime/core/Runtime.h"
#include "runtime/io/LocalStore.h"

namespace fs = std::filesystem;

namespace {

using games::GameEngine;

// Two steps up from <source>/tests/fixtures is the source root.
const fs::path kData = fs::path(POGGLEWOOD_FIXTURES).parent_path().parent_path() / "assets" / "data";

std::shared_ptr<pugi::xml_document> descriptor(const std::string& version) {
  auto doc = std::make_shared<pugi::xml_document>();
  std::string text = R"(<application xmlns="urn:pogglewood:application:1"><id>Pogglewood.Full</id><versionNumber>)" +
                     version + "</versionNumber></application>";
  EXPECT_TRUE(doc->load_string(text.c_str()));
  return doc;
}

class GameEngineIniTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Runtime::reset();
    rt::LocalStore::closeAll();
    GameEngine::reset();
    dir = fs::temp_directory_path() / ("game-engine-ini-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    rt::Runtime::instance().setUserDir(dir.string());
    rt::Log::instance().setSink([](const std::string&) {});
  }
  void TearDown() override {
    rt::Log::instance().setSink(nullptr);
    fs::remove_all(dir);
  }
  GameEngine& startWithVersion(const std::string& version) {
    // The addons come first: they take in the descriptor, whose id and version name the store that
    // the engine opens in its own ini.
    ZuvoTandrilGameFrameworkAddons::instance().ini(nullptr, "604118273", std::nullopt, std::nullopt,
                                                   descriptor(version));
    auto packs = std::make_shared<pugi::xml_document>();
    EXPECT_TRUE(packs->load_file((kData / "packs.xml").c_str()));
    GameEngine::instance().ini(packs);
    return GameEngine::instance();
  }
  fs::path dir;
};

TEST_F(GameEngineIniTest, TheProgressStoreIsNamedByTheDescriptorIdAndVersion) {
  auto& engine = startWithVersion("1.0.2");
  EXPECT_TRUE(rt::LocalStore::open("Pogglewood.Full1.0.2")->has("so_times"));
  EXPECT_EQ(engine.packs().at(0).ios_leaderboard(), GameSettings::all()["gameCenter"]["leaderboard"]);
  EXPECT_FALSE(engine.settings().SCORE_WEB.empty());
  EXPECT_FALSE(engine.settings().IOS_STORE_URL.empty());
  engine.setLevelTime(0, 0, 40000);

  // Closing the stores and resetting the engine drops what is in memory, so the 40000 below has to
  // come from the file.
  rt::LocalStore::closeAll();
  GameEngine::reset();
  EXPECT_EQ(startWithVersion("1.0.2").getLevelTime(0, 0), 40000u);
  rt::LocalStore::closeAll();
  GameEngine::reset();
  EXPECT_FALSE(startWithVersion("1.0.3").isLevelComplete(0, 0)) << "a new version starts afresh";
}

TEST_F(GameEngineIniTest, OnTheDesktopALevelEndSendsNothingAndNeverFails) {
  auto& engine = startWithVersion("1.0.2");
  // Levels are counted from 0, and this is the same index 3 that the stars are read back from.
  engine.current_level(3);
  engine.startEndLevel(true, 50000, 2);
  EXPECT_EQ(engine.getLevelStars(0, 3), 2u);
  // A lost level must leave the 2 stars of the earlier win in place.
  engine.startEndLevel(false);
  EXPECT_EQ(engine.getLevelStars(0, 3), 2u);
}

}  // namespace
