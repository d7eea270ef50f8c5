// The more-games screen in the booted game: the content of the platform
// layer in its game layer, closing from the content's button, the grid of the
// stored list, the icons (built in, downloaded from a loopback server, or the
// plain face), the badge of news, and a picture of the whole screen.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "AnalyticsTracker.h"
#include "ZuvoTandrilGameFrameworkAddons.h"
#include "forms/GameMoreGamesForm.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Quad.h"
#include "runtime/net/HttpClient.h"
#include "runtime/render/Renderer.h"
#include "runtime/platform/FakePlatform.h"
#include "support/BootedGame.h"
#include "support/FakeExtensions.h"
#include "support/LoopbackHttpServer.h"
#include "tandril/extensions/ZuvoTandrilMoreGamesModule.h"
#include "tandril/extensions/ZuvoTandrilMoreGamesNatificatorImage.h"
#include "tandril/extensions/ZuvoTandrilMoreGamesSprite.h"
#include "support/TempFolder.h"

namespace {

using testsupport::BootedGame;
using testsupport::LoopbackHttpServer;
using tandril::extensions::ZuvoTandrilMoreGamesModule;
using tandril::extensions::ZuvoTandrilMoreGamesNatificatorImage;
using tandril::extensions::ZuvoTandrilMoreGamesSprite;
using Addons = ZuvoTandrilGameFrameworkAddons;
using Strings = std::vector<std::string>;

// The ids of the built-in list have built-in icons; others are downloaded.
const Strings kBuiltIn = {"cloudhopper", "pebbletrails", "lanternbay", "mossymeadow", "turnipturbo"};

// Builds one game entry with a web section alone. The page address is made from the id, which lets
// tests work out the address a cell should open.
std::string game(const std::string& id, const std::string& image = "https://img.example/x.png",
                 const std::string& version = "1.0.0") {
  return "<game><id>" + id + "</id><image>" + image + "</image><web><version>" + version +
         "</version><url>https://page.example/" + id + "</url></web></game>";
}

// Merges a list (a second after the last merge).
void merge(const std::string& games) {
  rt::Runtime::instance().advanceVirtualClock(1000);
  pugi::xml_document xml;
  xml.load_string(("<games>" + games + "</games>").c_str());
  ZuvoTandrilMoreGamesModule::instance().updateXML(&xml);
}

// `count` games of built-in ids first, then "game<i>" ids, in list order; the
// first `known` of them known to the player.
void storeGames(int count, int known = 0) {
  // The first five indexes give built-in ids and later ones a made-up id: 4 is turnipturbo, 5 is
  // game5.
  auto id = [](int i) { return i < static_cast<int>(kBuiltIn.size()) ? kBuiltIn[i] : "game" + std::to_string(i); };
  std::string first, all;
  for (int i = 0; i < count; ++i) (i < known ? first : all) += game(id(i));
  // Merges the known games alone and clears the news, then merges the full list, so just the later
  // ones count as new. storeGames(30, 10) leaves 20 new; with known at 0 the first merge is an
  // empty list.
  merge(first);
  ZuvoTandrilMoreGamesModule::instance().clearNewGamesNotifications();
  merge(first + all);
}

// The booted game; its list download finds no server (tests reach no outside
// host), so the built-in list is merged at start-up.
struct MoreGamesScreen : ::testing::Test {
  BootedGame b{"game_kids"};
  Addons& addons = Addons::instance();
  ZuvoTandrilMoreGamesModule& module = ZuvoTandrilMoreGamesModule::instance();
};

TEST_F(MoreGamesScreen, ShowsTheContentAndClosesFromItsButtonMarkingEveryGameKnown) {
  ASSERT_TRUE(module.initialized());
  storeGames(30, 10);
  ASSERT_EQ(module.isNewGamesNotification(), 20u);
  b.manager().go("more_games");
  auto screen = std::dynamic_pointer_cast<forms::GameMoreGamesForm>(b.top());
  ASSERT_NE(screen, nullptr);
  auto content = screen->moreGames();
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(content->parent(), screen->gameContainer().get());
  EXPECT_EQ(content->items().size(), 24u);

  Strings actions;
  for (auto& sent : addons.tracker()->sent()) actions.push_back(sent.action);
  auto screenAt = std::find(actions.begin(), actions.end(), "form_more_games");
  EXPECT_NE(screenAt, actions.end());
  // Searching from screenAt checks the order as well: the content must report itself after the
  // screen. If the first action were missing, the range would be empty and this would fail too.
  EXPECT_NE(std::find(screenAt, actions.end(), "moregames_show"), actions.end());

  b.frames(40);
  b.press(*content->closeButton());
  b.frames(40);
  EXPECT_EQ(b.screens(), Strings{"main_menu"});
  EXPECT_TRUE(content->disposed());
  EXPECT_EQ(module.isNewGamesNotification(), 0u) << "the six games not shown are known too";
}

TEST_F(MoreGamesScreen, TheGridTakesTheFirstGamesOfTheListInRowsOfItsLayout) {
  struct Case {
    bool landscape;
    int games;
    std::size_t cells;
  };
  // The first two rows have more games than cells, so each layout is filled and cut off at 24 or
  // 20; the third leaves the grid partly empty.
  for (const Case& c : {Case{true, 30, 24}, Case{false, 30, 20}, Case{true, 3, 3}}) {
    SCOPED_TRACE(std::to_string(c.games) + (c.landscape ? " landscape" : " portrait"));
    storeGames(c.games);
    auto content = addons.getMoreGamesForm(c.landscape);
    const auto& grid = content->layout();
    ASSERT_EQ(content->items().size(), c.cells);
    auto listed = module.games();
    auto picture = content->backgroundPicture();
    for (std::size_t i = 0; i < c.cells; ++i) {
      const auto& item = content->items()[i];
      EXPECT_EQ(item->entry().id(), listed[i].id());
      auto column = static_cast<double>(i % static_cast<std::size_t>(grid.columns));
      auto row = static_cast<double>(i / static_cast<std::size_t>(grid.columns));
      EXPECT_DOUBLE_EQ(item->x(), picture->x() + grid.firstX + column * grid.columnStep);
      EXPECT_DOUBLE_EQ(item->y(), 3 + picture->y() + grid.firstY + row * grid.rowStep);
    }
    // The loop reads its numbers from the layout itself, so a wrong layout would pass there; these
    // fixed ones catch that. Index 7 is column 1 of row 1 in rows of six.
    if (c.landscape && c.cells > 7) {
      EXPECT_DOUBLE_EQ(content->items()[7]->x(), picture->x() + 48 + 156);
      EXPECT_DOUBLE_EQ(content->items()[7]->y(), 3 + picture->y() + 65 + 176);
    }
    // Content made directly through addons belongs to no screen that would dispose it, so the test
    // does.
    content->dispose();
  }
}

TEST_F(MoreGamesScreen, OurOwnEntryLeadsWithItsUpdateBadgeOnlyWhenAnUpdateIsPending) {
  // Our own entry is the one whose id equals the app name. Listed at 9.0.0 it counts as an update
  // and moves from second place to the front; listed at 0.0.1 it gets no cell at all.
  const std::string own = addons.app_name();
  for (const char* listed : {"9.0.0", "0.0.1"}) {
    SCOPED_TRACE(listed);
    merge(game("cloudhopper") + game(own, "https://img.example/own.png", listed) + game("lanternbay"));
    auto content = addons.getMoreGamesForm(true);
    Strings cells;
    for (auto& item : content->items()) cells.push_back(item->entry().id() + (item->update() ? "+update" : ""));
    if (std::string(listed) == "9.0.0")
      EXPECT_EQ(cells, (Strings{own + "+update", "lanternbay", "cloudhopper"}));
    else
      EXPECT_EQ(cells, (Strings{"lanternbay", "cloudhopper"}));
    content->dispose();
  }
}

TEST_F(MoreGamesScreen, ContentMadeBeforeTheFirstMergeGetsItsGridWithTheMerge) {
  module.update();  // more than a second after the boot's merge: a download starts
  rt::Runtime::instance().setEpochMs(rt::Runtime::instance().epochMs() + 5000);
  module.update();
  // The module counts as not initialized between the start of a download and the merge that
  // follows it; the two updates above bring it into that state.
  ASSERT_FALSE(module.initialized());
  auto content = addons.getMoreGamesForm(true);
  EXPECT_EQ(content->numChildren(), 3) << "background, picture and close button at once";
  EXPECT_TRUE(content->items().empty());
  // The failed download ends in a merge of the built-in list. The same content object then has its
  // cells, so it must have been waiting for the merge.
  b.frames(5);  // the download finds no server
  ASSERT_TRUE(module.initialized());
  EXPECT_EQ(content->items().size(), 20u);
  content->dispose();
}

TEST_F(MoreGamesScreen, BuiltInIconsNeedNoDownloadAndACellOpensItsGamesPage) {
  storeGames(3);
  auto content = addons.getMoreGamesForm(true);
  // A press goes through the stage, so content made outside a screen has to be added there first.
  b.g.h.renderer->stage().addChild(content);
  for (auto& item : content->items()) {
    EXPECT_FALSE(item->downloading()) << item->entry().id();
    EXPECT_TRUE(item->composed());
    EXPECT_EQ(item->spinner(), nullptr);
    EXPECT_FALSE(item->entry().active()) << "new: composed with the new badge";
  }
  b.press(*content->items()[1]->button());
  EXPECT_EQ(b.g.h.platform->openedUrls, Strings{"https://page.example/" + content->items()[1]->entry().id()});
  Strings actions;
  for (auto& sent : addons.tracker()->sent()) actions.push_back(sent.action);
  EXPECT_EQ(actions.back(), "moregames_click_" + content->items()[1]->entry().id());
  content->dispose();

  // A listed address that is not a web page is never opened.
  merge("<game><id>cloudhopper</id><image>x</image><web><version>1</version><url>file:///etc/passwd</url></web></game>");
  content = addons.getMoreGamesForm(true);
  b.g.h.renderer->stage().addChild(content);
  b.press(*content->items()[0]->button());
  // Still one, the page opened earlier in this test: the refused address adds none and leaves an
  // error in the log.
  EXPECT_EQ(b.g.h.platform->openedUrls.size(), 1u);
  EXPECT_TRUE(b.g.h.logged("system Error getUrl!"));
  content->dispose();
}

// Icons downloaded from a loopback server.
struct IconDownloads : MoreGamesScreen {
  IconDownloads() {
    // The 20000 byte limit lets the small icon through and stops the 30000 byte reply of the first
    // download test. Loopback has to be allowed for the local server to be reached.
    testsupport::changeSettings({{"httpAllowLoopback", true}, {"httpMaxBytes", 20000}, {"httpTimeoutMs", 2000}});
    rt::HttpClient::shared().setSettings(rt::HttpSettings::fromRecord(GameSettings::all()));
    testsupport::TempFolder folder;
    auto png = folder.path() / "icon.png";
    rt::BitmapData(160, 160, true, 0xFF2E86C1).savePng(png.string());
    std::ifstream in(png, std::ios::binary);
    // The bytes are read into memory here because the temporary folder object lasts just until the
    // end of the constructor.
    icon.assign(std::istreambuf_iterator<char>(in), {});
  }
  // Waits for real network work: each turn runs one game frame, so replies can be taken in, and
  // sleeps 2 ms, so the server gets time. Gives false after 10 seconds instead of hanging; three
  // more frames follow success to let the result reach the screen.
  bool settle(const std::function<bool()>& done) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      b.frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    b.frames(3);
    return true;
  }
  LoopbackHttpServer server;
  std::string icon;
};

TEST_F(IconDownloads, AGoodPictureBecomesTheFaceAndAnythingElseLeavesThePlainFace) {
  server.route("/good.png", {200, icon, false, false, 0, "image/png"});
  // Three ways to fail: an error status, a good status with bytes that are no picture, and a body
  // over the size limit.
  server.route("/missing.png", {404, "no"});
  server.route("/text.png", {200, "not a picture"});
  server.route("/huge.png", {200, std::string(30000, 'x')});
  merge(game("gameone", server.url("/good.png")) + game("gametwo", server.url("/missing.png")) +
        game("gamethree", server.url("/text.png")) + game("gamefour", server.url("/huge.png")));
  auto content = addons.getMoreGamesForm(true);
  ASSERT_EQ(content->items().size(), 4u);
  for (auto& item : content->items()) {
    EXPECT_TRUE(item->downloading());
    EXPECT_NE(item->spinner(), nullptr);
  }
  ASSERT_TRUE(settle([&] {
    return std::none_of(content->items().begin(), content->items().end(), [](auto& i) { return i->downloading(); });
  }));
  for (auto& item : content->items()) {
    SCOPED_TRACE(item->entry().id());
    bool good = item->entry().id() == "gameone";
    EXPECT_EQ(item->composed(), good);
    EXPECT_EQ(item->spinner(), nullptr);
  }
  auto seen = server.received();
  // Four requests for four games: a failed download is not repeated.
  ASSERT_EQ(seen.size(), 4u);
  for (auto& r : seen) EXPECT_EQ(r.fields.size(), 1u) << "a fresh random number after '?': " << r.path;
  content->dispose();
}

TEST_F(IconDownloads, ACellRemovedWhileItsIconDownloadsIsLeftAlone) {
  server.route("/slow.png", {200, icon, false, false, 300, "image/png"});
  merge(game("gameone", server.url("/slow.png")));
  auto content = addons.getMoreGamesForm(true);
  auto item = content->items().front();
  ASSERT_TRUE(item->downloading());
  // true disposes the cell as well, which must end its download at once; item keeps the object
  // readable for the checks.
  item->removeFromParent(true);
  EXPECT_FALSE(item->downloading());
  // The reply is held back for 300 ms, so 400 ms of real time and five frames let it arrive after
  // the cell has gone.
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  b.frames(5);
  EXPECT_FALSE(item->composed());
  content->dispose();
}

TEST_F(IconDownloads, APictureOfTheScreenShowsTheIconsOnTheirCells) {
  server.route("/good.png", {200, icon, false, false, 0, "image/png"});
  storeGames(5);
  merge(game("cloudhopper") + game("lanternbay") + game("gamesix", server.url("/good.png")) + game("pebbletrails"));
  b.manager().go("more_games");
  b.frames(40);
  auto screen = std::dynamic_pointer_cast<forms::GameMoreGamesForm>(b.top());
  ASSERT_NE(screen, nullptr);
  auto content = screen->moreGames();
  // The downloaded game stands in the second cell though it is third in the merged list; the pixel
  // checks below rely on that place.
  ASSERT_TRUE(settle([&] { return !content->items()[1]->downloading(); }));
  auto& stage = b.g.h.renderer->stage();
  rt::BitmapData shot(1364, 768, false, 0xFF000000);
  shot.draw(stage);
  auto path = std::filesystem::path(POGGLEWOOD_BIN_DIR) / "more_games_screen.png";  // kept for a look
  ASSERT_TRUE(shot.savePng(path.string()));
  // The downloaded icon is blue; the first cell's icon is the built-in one.
  for (std::size_t i : {std::size_t{0}, std::size_t{1}}) {
    auto cell = content->items()[i]->getBounds(nullptr);
    std::uint32_t centre = shot.getPixel32(static_cast<int>(cell.x + cell.width / 2), static_cast<int>(cell.y + cell.height * 0.4));
    EXPECT_NE(centre & 0xFFFFFF, 0x8AC84Du) << "cell " << i << " at " << path;
  }
  auto middle = content->items()[1]->getBounds(nullptr);
  // An exact match works because the icon is one flat colour. The point 20 right and 60 down lies
  // on the icon, and the mask below drops alpha from the comparison.
  std::uint32_t blue = shot.getPixel32(static_cast<int>(middle.x + 20), static_cast<int>(middle.y + 60));
  EXPECT_EQ(blue & 0xFFFFFF, 0x2E86C1u) << "the downloaded icon, at " << path;
}

TEST_F(MoreGamesScreen, TheBadgeShowsTheCountOfNewsAndHidesAtZero) {
  ZuvoTandrilMoreGamesModule::instance().clearNewGamesNotifications();
  auto target = std::make_shared<rt::Quad>(100, 40);
  target->setPosition(200, 300);
  // The two numbers place the badge by shares of the target's size: 200 + 0.75 * 100 = 275 and 300
  // + 0 * 40 = 300.
  auto badge = std::make_shared<ZuvoTandrilMoreGamesNatificatorImage>(target, 0.75, 0);
  EXPECT_FALSE(badge->visible());
  storeGames(3);
  EXPECT_TRUE(badge->visible()) << "drawn again with the merge";
  EXPECT_TRUE(b.g.h.logged("system N  3"));
  EXPECT_DOUBLE_EQ(badge->x(), 275);
  EXPECT_DOUBLE_EQ(badge->y(), 300);
  EXPECT_DOUBLE_EQ(badge->pivotX(), badge->width() / 2);
  module.clearNewGamesNotifications();
  EXPECT_TRUE(badge->visible()) << "keeps its number until the next merge";
  // These are the same three games, already marked known, so the merge finds no news and hides the
  // badge.
  merge(game("cloudhopper") + game("pebbletrails") + game("lanternbay"));
  EXPECT_FALSE(badge->visible());
  badge->dispose();
  merge(game("gamenew"));  // no listener left: nothing happens to a disposed badge
}

}  // namespace
