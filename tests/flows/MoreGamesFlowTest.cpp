// The more-games list of the maker's server in the booted game: after an
// activation brings new games, the main menu's badge counts them and the
// more-games screen shows them with their downloaded icons.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "forms/GameMainMenuForm.h"
#include "forms/GameMoreGamesForm.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/BitmapData.h"
#include "support/FakeExtensions.h"
#include "support/LoopbackHttpServer.h"
#include "support/MenuScreens.h"
#include "tandril/extensions/ZuvoTandrilMoreGamesModule.h"
#include "support/TempFolder.h"

namespace {

using namespace testsupport;
using tandril::extensions::ZuvoTandrilMoreGamesModule;

// Builds one entry of the server's list. Entries differ in their id alone, as version and icon are
// the same throughout, so a game counts as new by its id.
std::string game(const std::string& id, const std::string& image) {
  return "<game><id>" + id + "</id><image>" + image + "</image><web><version>1.0.0</version><url>https://page.example/" +
         id + "</url></web><android><version>1.0.0</version><url>https://store.example/" + id +
         "</url></android></game>";
}

// Makes the icon's bytes by saving a drawn bitmap to a temporary file and reading that back.
// Binary mode keeps the bytes unchanged, and the returned string is filled before the stream and
// the folder are destroyed.
std::string png() {
  testsupport::TempFolder folder;
  auto path = folder.path() / "icon.png";
  rt::BitmapData(160, 160, true, 0xFFE8554E).savePng(path.string());
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(MoreGamesFlow, NewGamesFromTheServerAreCountedOnTheMenuAndShownWithTheirIcons) {
  // The routes and settings are in place before MenuScreens boots the game, so the first request
  // for the list already goes to this local server.
  LoopbackHttpServer server;
  const std::string icon = server.url("/icon.png");
  server.route("/icon.png", {200, png(), false, false, 0, "image/png"});
  server.route("/api/xml/mobile/games.xml", {200, "<games>" + game("knowngame", icon) + "</games>"});
  changeSettings({{"more_games_host", server.url("")}, {"httpAllowLoopback", true}});
  MenuScreens s("game_full", kAndroid);
  auto& module = ZuvoTandrilMoreGamesModule::instance();
  // Runs frames until the condition holds, for ten seconds of real time at most. The short sleep
  // leaves time for the server's answers, and the last call of done() decides the result even when
  // the deadline has passed.
  auto wait = [&](const std::function<bool()>& done) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < end) {
      s.frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  };
  ASSERT_TRUE(wait([&] { return module.initialized(); }));
  auto menu = s.formAs<forms::GameMainMenuForm>("main_menu");
  ASSERT_NE(menu, nullptr);
  ASSERT_NE(menu->moreGamesBadge(), nullptr);
  EXPECT_FALSE(menu->moreGamesBadge()->visible()) << "the first run knows every game";

  // The same route now answers with three games. One was in the first list, so the badge must
  // count 3 - 1 = 2.
  server.route("/api/xml/mobile/games.xml", {200, "<games>" + game("knowngame", icon) + game("newgameone", icon) +
                                                   game("newgametwo", icon) + "</games>"});
  auto& runtime = rt::Runtime::instance();
  runtime.setEpochMs(runtime.epochMs() + 10'000);
  ZuvoTandrilGameFrameworkAddons::instance().update();  // what an activation does
  ASSERT_TRUE(wait([&] { return module.initialized(); }));
  EXPECT_TRUE(menu->moreGamesBadge()->visible());
  EXPECT_EQ(module.amount_notifications(), 2u);
  EXPECT_TRUE(s.boot.h.logged("system N  2"));

  s.open("more_games");
  auto screen = s.formAs<forms::GameMoreGamesForm>("more_games");
  ASSERT_NE(screen, nullptr);
  auto content = screen->moreGames();
  ASSERT_EQ(content->items().size(), 3u);
  // The icons are downloaded after the screen opens, so the items need more frames to be composed.
  // The size check above matters here, since all_of also holds for an empty list.
  ASSERT_TRUE(wait([&] {
    return std::all_of(content->items().begin(), content->items().end(), [](auto& i) { return i->composed(); });
  }));
  // The server lists newgametwo last, yet the screen shows it first. A new game is not active,
  // while the entry in last place is.
  EXPECT_EQ(content->items()[0]->entry().id(), "newgametwo");
  EXPECT_FALSE(content->items()[0]->entry().active());
  EXPECT_TRUE(content->items()[2]->entry().active());
}

}  // namespace
