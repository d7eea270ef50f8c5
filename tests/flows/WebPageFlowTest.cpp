/*
 * Starts the game as a web page in three ways: with the engine built into the program, with no
 * engine at all, and with a scripted engine that the harness serves. A test builds a WebPage,
 * settles where the engine comes from, and only then places the game, since the start depends on
 * that choice. Frames then run until the main menu is among the open forms. The last two tests go
 * on to make shell calls for scores, medals and links, and compare them with the engine's recorded
 * actions or the platform's opened URLs.
 */
#include <gtest/gtest.h>

#include "GameSettings.h"
#include "PortalClasses.h"
#include "api/assets/TelvassoApiDepositary.h"
#include "api/classes/Background.h"
#include "api/utils/NumberCrypto.h"
#include "forms/PortalNavigation.h"
#include "game/AchievementsManager.h"
#include "games/GameEngine.h"
#include "support/GameBoot.h"
#include "support/PortalHarness.h"
#include "tandril/forms/ZuvoTandrilGameFrameworkFormManager.h"

namespace {

using api::Value;
using api::classes::TelvassoApiExtended;
using api::classes::TelvassoApiGlobal;
using testsupport::PortalHarness;

// The game in a web page with the real portal API; the engine file comes from
// the loopback server (or nowhere).
struct WebPage {
  WebPage() : g("game_full", "PlugIn") {
    registerPortalClasses();
    portal = std::make_unique<PortalHarness>(g.h);
    rt::Runtime::instance().setDataDir(POGGLEWOOD_DATA_DIR);
  }
  // The address serves no engine and the hash belongs to unrelated text, so the download cannot
  // succeed and the start has to use a fallback.
  void noEngineFile() { portal->configure(portal->server.url("/nothing"), api::utils::sha256Hex("x")); }
  bool onScreen(const std::string& name) {
    // Looks through the whole stack of forms, so a screen still counts when another lies above it.
    for (auto& form : tandril::forms::ZuvoTandrilGameFrameworkFormManager::instance().forms())
      if (form->formStructure()->name() == name) return true;
    return false;
  }
  bool reachMainMenu() {
    return portal->runUntil([this] { return onScreen("main_menu"); });
  }

  // Declared before portal because the harness is built on g.h. Members are destroyed in reverse
  // order, so the harness goes first.
  testsupport::GameBoot g;
  std::unique_ptr<PortalHarness> portal;
};

TEST(WebPageFlow, StartsThroughThePortalWithTheEmbeddedEngineAndReachesTheMainMenu) {
  WebPage w;
  w.noEngineFile();
  w.g.place();
  EXPECT_EQ(w.g.main(), nullptr);  // waits for the portal
  ASSERT_TRUE(w.reachMainMenu());
  EXPECT_NE(std::dynamic_pointer_cast<api::classes::TelvassoMinimalEngine>(TelvassoApiGlobal::engine()), nullptr);
  EXPECT_EQ(TelvassoApiExtended::cover()->parent(), nullptr);
  EXPECT_EQ(TelvassoApiGlobal::game_name, Value("pogglewood"));
  EXPECT_TRUE(TelvassoApiGlobal::partner_name().isUndefined());  // the engine's silence
}

TEST(WebPageFlow, WithEveryFallbackFailingItStartsOnceTheProgramFileIsLoaded) {
  WebPage w;
  w.noEngineFile();
  // Takes away the embedded engine as well, which leaves only the program file's loading progress
  // to start the game.
  api::assets::TelvassoApiDepositary::setEngineBytes(std::nullopt);
  w.g.h.platform->loaded = 10;
  w.g.h.platform->total = 20;
  w.g.place();
  // With 10 of 20 loaded, thirty frames must not start the game; 20 of 20 does.
  w.g.h.frames(30);
  EXPECT_EQ(w.g.main(), nullptr);
  w.g.h.platform->loaded = 20;
  ASSERT_TRUE(w.reachMainMenu());
  EXPECT_EQ(TelvassoApiGlobal::engine(), nullptr);

  // The shell's portal calls fail and the game goes on.
  auto& engine = games::GameEngine::instance();
  EXPECT_NO_THROW(engine.startEndLevel(true, 30000, 3, false));
  EXPECT_NO_THROW(engine.unlockMedal("eatPepper"));
  auto* am = engine.services()->am();
  ASSERT_NE(am, nullptr);
  // The medal is complete in the game's own records although no engine was there to receive it.
  EXPECT_TRUE(am->getAchievementByKey("eatPepper")->isComplete());
  forms::navigateToPortal(forms::TO_GAME_SCORE);
  EXPECT_EQ(w.g.h.platform->openedUrls, (std::vector<std::string>{GameSettings::text("maker_site_url")}));
}

TEST(WebPageFlow, ScoresAndMedalsReachTheEngineThroughTheFacade) {
  WebPage w;
  w.portal->serveEngine(PortalHarness::package(testsupport::ScriptedPortalEngine::NAME));
  w.g.place();
  ASSERT_TRUE(w.reachMainMenu());
  auto& e = *w.portal->engine;

  auto& engine = games::GameEngine::instance();
  engine.startEndLevel(true, 30000, 3, false);
  api::List score = e.last("action_submit_temporary_score");
  ASSERT_EQ(score.size(), 4u);
  EXPECT_EQ(score[0], Value(GameSettings::all()["portal"]["leaderboard"].get<std::string>()));
  EXPECT_EQ(score[1], Value("Top Score"));
  // The score travels inside a NumberCrypto object, not as a plain number, so it is unwrapped
  // before comparing.
  auto holder = score[2].object<api::utils::NumberCrypto>();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->value(), engine.getTotalScore());
  EXPECT_TRUE(score[3].isNull());

  engine.unlockMedal("eatPepper");
  api::List medal = e.last("action_unlock_medal");
  ASSERT_EQ(medal.size(), 3u);
  EXPECT_EQ(medal[0], Value(GameSettings::all()["portal"]["medals"]["eatPepper"].get<std::string>()));
  EXPECT_EQ(medal[1], Value(game::AchievementsManager::portalName("eatPepper")));
  EXPECT_EQ(medal[2], Value(0));
  // The score's cancel listener serves a single message: the event sent below also removes it.
  EXPECT_TRUE(TelvassoApiExtended::hasEventListener("event_send_score_canceled"));
  e.sendMessage("event_send_score_canceled");
  EXPECT_FALSE(TelvassoApiExtended::hasEventListener("event_send_score_canceled"));

  // A link the engine does not confirm opens the portal's home page instead.
  forms::navigateToPortal(forms::TO_GAME_SCORE);
  ASSERT_EQ(w.g.h.platform->openedUrls.size(), 1u);
  // A result of 0 from rfind means the URL begins with this text; what follows is left open.
  EXPECT_EQ(w.g.h.platform->openedUrls[0].rfind("https://quorvane.example/?utm_campaign=pogglewood", 0), 0u);
  EXPECT_EQ(Value::list(e.last("action_navigate")).toText(), "game-score");
}

}  // namespace
