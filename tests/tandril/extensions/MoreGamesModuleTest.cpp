// The more-games module: merging lists into the stored one, the update check,
// the notifications of deactivations, the refresh spacing, and the list served
// by a loopback server.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "ZuvoTandrilGameFrameworkAddonsEvents.h"
#include "runtime/core/Runtime.h"
#include "support/FakeNotifications.h"
#include "support/LoopbackHttpServer.h"
#include "support/ServiceHarness.h"
#include "tandril/extensions/ZuvoTandrilMoreGamesModule.h"

namespace {

using namespace testsupport;
using tandril::extensions::ZuvoTandrilMoreGamesModule;
using Events = ZuvoTandrilGameFrameworkAddonsEvents;
using Strings = std::vector<std::string>;

// A game listed on the given platforms with one version for all.
std::string game(const std::string& id, const std::string& platforms = "web ios android",
                 const std::string& version = "1.0.0") {
  // For example, game("bravo", "web") gives one game element holding the id, the image and a
  // single web element with version 1.0.0 and a page address. The text is pasted in unescaped, so
  // ids and versions must not contain XML's special characters.
  std::string xml = "<game><id>" + id + "</id><image>https://img.example/" + id + ".png</image>";
  std::istringstream in(platforms);
  // Reading with >> splits at white space, so each word of `platforms` becomes an element of its
  // own name.
  for (std::string p; in >> p;)
    xml += "<" + p + "><version>" + version + "</version><url>https://page.example/" + p + "/" + id + "</url></" + p + ">";
  return xml + "</game>";
}
std::string list(const std::string& games) { return "<games>" + games + "</games>"; }

// Merges a document a second later than the last merge.
void merge(const std::string& text) {
  rt::Runtime::instance().advanceVirtualClock(1000);
  // The document is gone when this function returns, so what the tests read afterwards is what the
  // module took out of it during the merge.
  pugi::xml_document xml;
  xml.load_string(text.c_str());
  ZuvoTandrilMoreGamesModule::instance().updateXML(&xml);
}

// The ids in the order the module serves them, read from the singleton, so tests without the
// fixture can use it too.
Strings ids() {
  Strings out;
  for (const auto& g : ZuvoTandrilMoreGamesModule::instance().games()) out.push_back(g.id());
  return out;
}
// A game that is not active is one the player has not seen yet; clearNewGamesNotifications()
// empties this list.
Strings newIds() {
  Strings out;
  for (const auto& g : ZuvoTandrilMoreGamesModule::instance().games())
    if (!g.active()) out.push_back(g.id());
  return out;
}

// The platform layer started on Android without a server (downloads fail at once).
class MoreGames : public ::testing::Test {
 protected:
  // The id is given in mixed case while the lists below use "com.test.game", so the update tests
  // also rely on the two being matched. Version 1.0.6 is what the listed versions are compared
  // with.
  void SetUp() override { s.ini(ZuvoTandrilGameFrameworkAddons::GAME_FULL, "Com.Test.Game", "1.0.6"); }
  ZuvoTandrilMoreGamesModule& module() { return ZuvoTandrilMoreGamesModule::instance(); }
  ServiceHarness s;
};

TEST_F(MoreGames, TheFirstMergeKnowsEveryGameLaterOnesMarkNewOnesAndDropWhatIsNoLongerListed) {
  ASSERT_TRUE(module().firstRun());
  // "bravo" has only a web entry and is left out on Android; the other two come back in reverse
  // order.
  merge(list(game("alpha") + game("bravo", "web") + game("charlie")));
  EXPECT_FALSE(module().firstRun());
  EXPECT_EQ(ids(), (Strings{"charlie", "alpha"})) << "this platform only, the last listed first";
  EXPECT_EQ(module().isNewGamesNotification(), 0u);

  // "alpha" stands first and fourth. The fourth place counts, so reading backwards gives alpha,
  // charlie, delta. Only "delta" was not in the list before and is marked new.
  merge(list(game("alpha") + game("delta") + game("charlie") + game("alpha")));
  EXPECT_EQ(ids(), (Strings{"alpha", "charlie", "delta"})) << "an id met twice keeps its later position";
  EXPECT_EQ(newIds(), Strings{"delta"});

  // "alpha" and "charlie" are dropped here, and "delta" keeps its mark although it was already
  // stored: being listed again does not count as being seen.
  merge(list(game("delta")));
  EXPECT_EQ(ids(), Strings{"delta"});
  EXPECT_EQ(newIds(), Strings{"delta"}) << "still new until the player sees it";
  // The store must shrink with the list, so its size is checked as well as the one remaining key.
  rt::Record stored = ZuvoTandrilGameFrameworkAddons::instance().getLocalStore("games");
  ASSERT_TRUE(stored.contains("delta"));
  EXPECT_EQ(stored.size(), 1u);
  EXPECT_NE(stored["delta"]["xml"].get<std::string>().find("<android>"), std::string::npos) << "all platforms kept";

  // The merge before this one removed the record of "alpha", and with it the knowledge that the
  // player had seen it.
  merge(list(game("alpha") + game("delta")));
  EXPECT_EQ(newIds(), (Strings{"delta", "alpha"})) << "a game listed again after a gap is new";
  module().clearNewGamesNotifications();
  EXPECT_TRUE(newIds().empty());

  // An empty list clears the games but does not bring back the first run: "echo" is marked new
  // below, where a true first merge would have taken it as known.
  merge("<games/>");
  EXPECT_TRUE(ids().empty());
  merge(list(game("echo")));
  EXPECT_EQ(newIds(), Strings{"echo"});
}

TEST_F(MoreGames, EveryMergeRaisesItsEventAndMakesTheModuleReady) {
  int merged = 0;
  module().addEventListener(Events::MODULE_MOREGAMES_INITIALIZED, [&](rt::Event&) { ++merged; });
  merge(list(game("alpha")));
  // The same list again changes nothing, yet the event must be raised: it tells that a merge has
  // ended, not that the games differ.
  merge(list(game("alpha")));
  EXPECT_EQ(merged, 2);
  EXPECT_TRUE(module().initialized());
  EXPECT_FALSE(module().loading());
}

TEST(MoreGamesVersion, ComparesNumbersPartByPartForTheInstalledVersionsParts) {
  struct Case {
    const char* installed;
    const char* listed;
    bool newer;
  };
  // The installed version sets how many parts are compared, from the left, until one differs.
  // 1.0.10 beats 1.0.6 because 10 > 6 as numbers; as text it would lose. 1.0 against 1.0.1 stops
  // after two equal parts. 1.1.0 against 1.0.5 is settled at the second part, so the 5 does not
  // matter. An empty part counts as 0, which makes "1" newer than "". A part that is no number
  // does not count as 0: in 1.x.6 against 1.9.5 the 9 would then win, but the result is not newer.
  const Case cases[] = {
      {"1.0.6", "1.0.7", true},  {"1.0.6", "1.0.10", true}, {"1.1.0", "1.0.5", false}, {"1.0.6", "1.0.6", false},
      {"1.0", "1.0.1", false},   {"1.0.6", "1.0", false},   {"1..6", "1.0.7", true},   {"1.x.6", "1.9.5", false},
      {"1.0.6", "1.y.7", true},  {"2", "10", true},         {"1.0.6", "", false},      {"", "1", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ZuvoTandrilMoreGamesModule::isNewerVersion(c.installed, c.listed), c.newer)
        << c.installed << " vs " << c.listed;
}

TEST_F(MoreGames, TheOwnEntryOfThisPlatformDecidesTheUpdate) {
  EXPECT_FALSE(module().isUpdateNotification()) << "nothing stored";
  // Two near misses: the right id with a higher version but no Android entry, and an Android game
  // whose id only begins with ours. Neither may count as an update.
  merge(list(game("com.test.game", "web ios", "1.0.9") + game("com.test.game-lite", "android", "9.0.0")));
  EXPECT_FALSE(module().isUpdateNotification()) << "no record of this id on Android";
  // 1.0.10 is newer than 1.0.6 by its last part. This is the second merge, so the entry is also
  // marked new: one new game and one update make 2.
  merge(list(game("com.test.game", "android", "1.0.10")));
  EXPECT_TRUE(module().isUpdateNotification());
  EXPECT_EQ(module().amount_notifications(), 2u) << "our own entry is a new game too, and the update";
}

TEST_F(MoreGames, DeactivationPostsTheNewGamesThenTheVersionWithTheTotalCount) {
  auto fake = installExtension<FakeNotifications>("localnotifications");
  // This first merge makes "alpha" known, so that it is not counted among the new games of the
  // next one.
  merge(list(game("alpha")));
  // Version 1.1 has one part fewer than 1.0.6, but the second part already decides: 1 > 0.
  merge(list(game("alpha") + game("b1") + game("b2") + game("b3") + game("com.test.game", "android", "1.1")));
  // Our own entry is new as well: four new games, and the update on top.
  EXPECT_EQ(module().amount_notifications(), 5u);
  int raised = 0;
  // Counts calls of the listener: one deactivation raises the event once, even when it posts two
  // notifications.
  module().addEventListener(Events::NOTIFICATION, [&](rt::Event&) { ++raised; });
  module().natificate();
  ASSERT_EQ(fake->posted.size(), 2u);
  EXPECT_EQ(fake->posted[0].first, "notifications_new_games");
  EXPECT_EQ(fake->posted[0].second.numberAnnotation, 4u);
  EXPECT_EQ(fake->posted[1].first, "notifications_new_game_version");
  EXPECT_EQ(fake->posted[1].second.numberAnnotation, 5u);
  EXPECT_EQ(raised, 1);

  // Both sources of news have to go. This call marks the games as seen, and the next merge drops
  // our own entry, which ends the update.
  module().clearNewGamesNotifications();
  merge(list(game("alpha")));
  fake->posted.clear();
  module().natificate();
  EXPECT_TRUE(fake->posted.empty());
  EXPECT_EQ(raised, 1) << "no news: nothing posted, nothing raised";
}

TEST(MoreGamesNotifications, TwoDeactivationsDuringOneDownloadPostOnceAfterTheMerge) {
  LoopbackHttpServer server;
  server.route("/api/xml/mobile/games.xml", {200, list(game("alpha"))});
  // The host must be set before s.ini(), because starting the layer begins the first download.
  changeSettings({{"more_games_host", server.url("")}, {"httpAllowLoopback", true}});
  ServiceHarness s;
  auto fake = installExtension<FakeNotifications>("localnotifications");
  auto& addons = s.ini();
  auto& module = ZuvoTandrilMoreGamesModule::instance();
  ASSERT_TRUE(s.runUntil([&] { return module.initialized(); }));  // the first run: alpha is known
  // The last value holds the answer back for 300 ms, which keeps the download open while both
  // deactivations arrive.
  server.route("/api/xml/mobile/games.xml", {200, list(game("alpha") + game("bravo")), false, false, 300});
  auto& runtime = rt::Runtime::instance();
  // Five seconds are well past the one-second spacing after a merge, so the activation does start
  // a download.
  runtime.setEpochMs(runtime.epochMs() + 5000);
  addons.update();  // activation
  ASSERT_TRUE(module.loading());
  addons.natificate();  // deactivation, twice
  addons.natificate();
  // During a download the number of new games is not settled, so nothing is posted yet; the
  // request waits for the merge.
  EXPECT_TRUE(fake->posted.empty());
  ASSERT_TRUE(s.runUntil([&] { return module.initialized(); }));
  ASSERT_EQ(fake->posted.size(), 1u);
  EXPECT_EQ(fake->posted[0].first, "notifications_new_games");
  // Only "bravo" is new, since the first run already knew "alpha".
  EXPECT_EQ(fake->posted[0].second.numberAnnotation, 1u);
}

TEST(MoreGamesRefresh, AnActivationWithinASecondOfAMergeOrDuringADownloadStartsNothing) {
  LoopbackHttpServer server;
  server.route("/api/xml/mobile/games.xml", {200, list(game("alpha"))});
  changeSettings({{"more_games_host", server.url("")}, {"httpAllowLoopback", true}});
  ServiceHarness s;
  auto& addons = s.ini();
  auto& module = ZuvoTandrilMoreGamesModule::instance();
  // The download begun by s.ini() is still running, so this must not send another request; the
  // count of 1 below shows it.
  addons.update();  // during the download
  ASSERT_TRUE(s.runUntil([&] { return module.initialized(); }));
  EXPECT_EQ(server.requests(), 1);
  auto& runtime = rt::Runtime::instance();
  // Half a second after the merge is too early. The module stays initialized, which it would not
  // if a download had begun.
  runtime.setEpochMs(runtime.epochMs() + 500);
  addons.update();
  EXPECT_TRUE(module.initialized());
  // 500 + 600 = 1100 ms since the merge, just over the one-second spacing.
  runtime.setEpochMs(runtime.epochMs() + 600);
  addons.update();
  EXPECT_FALSE(module.initialized()) << "a new download runs";
  ASSERT_TRUE(s.runUntil([&] { return module.initialized(); }));
  EXPECT_EQ(server.requests(), 2);
  const std::string& url = addons.more_games_url();
  auto seen = server.received();
  EXPECT_EQ(seen[0].path, "/api/xml/mobile/games.xml");
  EXPECT_EQ(seen[0].fields.size(), 1u) << "the random number fixed for the run: " << url;
}

// A damaged stored list is replaced by the built-in one; the rest of the store stays.
struct DamageCase {
  const char* name;
  rt::Record stored;
};
class DamagedList : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedList, IsReplacedByTheBuiltInListWithALoggedLine) {
  ServiceHarness s;
  auto& addons = ZuvoTandrilGameFrameworkAddons::instance();
  addons.ini(nullptr, "1", std::nullopt, std::nullopt, descriptor("Com.Test.Game"));
  // An unrelated value, there to show that the repair touches only the "games" entry.
  addons.setLocalStore("opened", 7);
  // The damaged value has to be in the store before module.ini(), the call that checks the stored
  // list.
  addons.setLocalStore("games", GetParam().stored);
  auto& module = ZuvoTandrilMoreGamesModule::instance();
  module.ini();
  // No frame has run yet, so the check, the log line and the replacement all happen inside ini(),
  // before any download ends.
  EXPECT_TRUE(s.logged("system Error: the stored more-games list is damaged; the built-in list replaces it"));
  EXPECT_EQ(addons.getLocalStore("opened"), 7);
  rt::Record games = addons.getLocalStore("games");
  ASSERT_TRUE(games.is_object());
  EXPECT_EQ(games.size(), 1u) << "the built-in list has one game for a phone";
  ASSERT_TRUE(s.runUntil([&] { return module.initialized(); }));
  EXPECT_EQ(module.isNewGamesNotification(), 0u) << "counted as a first run";
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, DamagedList,
    ::testing::Values(DamageCase{"Array", rt::Record::array({1, 2})}, DamageCase{"Text", "games"},
                      DamageCase{"RecordNotAnObject", {{"alpha", 3}}},
                      DamageCase{"NoXml", {{"alpha", {{"active", true}, {"index", 0}}}}},
                      DamageCase{"ActiveNotABoolean", {{"alpha", {{"xml", "<game/>"}, {"active", "yes"}, {"index", 0}}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The list from a loopback server: only a good answer is merged, anything else
// merges the built-in list.
struct ServedList {
  const char* name;
  LoopbackHttpServer::Route route;
  // The ids expected after the merge, in the served order, which is the reverse of the listed one.
  Strings ids;
};
class ListDownload : public ::testing::TestWithParam<ServedList> {};

TEST_P(ListDownload, MergesAGoodAnswerAndTheBuiltInListOtherwise) {
  const ServedList& c = GetParam();
  LoopbackHttpServer server;
  server.route("/api/xml/mobile/games.xml", c.route);
  // The limits belong to the cases below: 1000 ms is passed by the answer held back for 3000 ms,
  // and 3000 bytes by the lists padded with 4000 spaces.
  changeSettings({{"more_games_host", server.url("")},
                  {"httpAllowLoopback", true},
                  {"httpTimeoutMs", 1000},
                  {"httpMaxBytes", 3000}});
  ServiceHarness s;
  auto& addons = s.ini();
  auto& module = ZuvoTandrilMoreGamesModule::instance();
  ASSERT_TRUE(s.runUntil([&] { return module.initialized(); }));
  EXPECT_EQ(ids(), c.ids);
  // "honeyhollow" alone stands for the built-in list on a phone, so the error line must appear in
  // exactly those cases.
  bool builtIn = c.ids == Strings{"honeyhollow"};
  EXPECT_EQ(s.logged("system Error loading  " + addons.more_games_url()), builtIn);
}

const std::string kTwo = list(game("alpha") + game("bravo"));
// Each refused answer but the malformed one carries a usable list, so only its status, size or
// delay can be the reason. The oversized list is sent with and without a length, because the limit
// must also hold when the size is not announced. An empty body with status 200 is a good answer:
// it gives no games and no fallback.
INSTANTIATE_TEST_SUITE_P(
    Answers, ListDownload,
    ::testing::Values(ServedList{"Good", {200, kTwo}, {"bravo", "alpha"}},
                      ServedList{"GoodWithoutLength", {200, kTwo, true}, {"bravo", "alpha"}},
                      ServedList{"Empty", {200, ""}, {}},
                      ServedList{"ErrorStatus", {404, kTwo}, {"honeyhollow"}},
                      ServedList{"Malformed", {200, "<games><game><id>x</id>"}, {"honeyhollow"}},
                      ServedList{"Oversized", {200, list(std::string(4000, ' ') + game("alpha"))}, {"honeyhollow"}},
                      ServedList{"OversizedWithoutLength", {200, list(std::string(4000, ' ') + game("alpha")), true},
                                 {"honeyhollow"}},
                      ServedList{"Slow", {200, kTwo, false, false, 3000}, {"honeyhollow"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MoreGamesWebPage, WithoutAServerTheBuiltInListShowsAllItsGames) {
  ServiceHarness s(kDesktopSystem, "PlugIn");
  s.ini();
  auto& module = ZuvoTandrilMoreGamesModule::instance();
  ASSERT_TRUE(s.runUntil([&] { return module.initialized(); }));
  EXPECT_EQ(ids().size(), 20u);
  // The order is reversed here as well, so the last game served is the first one in the built-in
  // list.
  EXPECT_EQ(ids().back(), "cloudhopper");
  for (const auto& g : module.games()) {
    EXPECT_EQ(g.version(), "1.0.0");
    // rfind with position 0 can only match at the start, so this tests the beginning of the
    // address.
    EXPECT_EQ(g.url().rfind("https://", 0), 0u);
    EXPECT_EQ(g.image().rfind("https://", 0), 0u);
    EXPECT_GE(g.id().size(), 8u);
    EXPECT_LE(g.id().size(), 28u);
  }
}

}  // namespace
