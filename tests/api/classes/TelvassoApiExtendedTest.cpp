/*
 * Runs the portal API from its start call through the engine download to normal use, against a
 * local server and a scripted engine. A start call is held while the engine is fetched, verified
 * and loaded; if that fails the embedded copy takes over, and without one the game starts alone.
 * Once an engine is ready, actions go to it and its events come back as portal events, cover
 * changes and outside pictures. The API's state is global, so each test begins with a fresh
 * PortalHarness, and recording has to be set up before the start call.
 */
#include "api/classes/TelvassoApiExtended.h"

#include <gtest/gtest.h>

#include <cmath>

#include "api/TelvassoApi.h"
#include "api/TelvassoApiActions.h"
#include "api/assets/TelvassoApiDepositary.h"
#include "api/classes/Background.h"
#include "runtime/io/AtomicFile.h"
#include "support/PortalHarness.h"

namespace {

using api::TelvassoApi;
using api::Value;
using api::classes::TelvassoApiExtended;
using api::classes::TelvassoApiGlobal;
using testsupport::PortalHarness;
using testsupport::ScriptedPortalEngine;

// Only these types are written to `p.events`, as type, value and error id. Events of other types
// do not disturb the exact comparisons and counts below.
const std::vector<std::string> kRecorded = {"event_api_initialised", "event_error", "event_send_score_done"};

void startApi(PortalHarness& p) {
  // Recording comes first because an error can be raised inside the start call itself.
  p.record(kRecorded);
  TelvassoApi::ini(p.stage(), "quorvane", nullptr, "pogglewood", false, true, false);
}

// Starts the API with the scripted engine served and verified, up to the engine being ready.
void startScriptedEngine(PortalHarness& p) {
  p.serveEngine(PortalHarness::package(ScriptedPortalEngine::NAME));
  startApi(p);
  // A failed ASSERT leaves this helper only; the calling test goes on.
  ASSERT_TRUE(p.runUntil([] { return TelvassoApiExtended::engineReady(); }));
  // The download carries the version query of this build.
  auto received = p.server.received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].path, "/api/engine/engine.dat");
  // The query is one bare name, so it is received as a single pair with an empty value.
  EXPECT_EQ(received[0].fields, (std::vector<std::pair<std::string, std::string>>{{"1.0.50_20000", ""}}));
}

TEST(TelvassoApiExtended, AVerifiedEngineGetsTheHeldStartCallWithTheGameInformation) {
  PortalHarness p;
  p.serveEngine(PortalHarness::package(ScriptedPortalEngine::NAME));
  startApi(p);
  // The start call is waiting for the engine; it is the only call in the queue.
  EXPECT_EQ(TelvassoApiExtended::queued(), 1u);
  EXPECT_TRUE(p.events.empty());  // never before `ini` has returned
  // Not queued: fails at once while the engine downloads.
  EXPECT_THROW(TelvassoApi::navigateTo("game-score"), std::runtime_error);
  // The failed navigation has left the queue as it was, so the engine will not receive it later.
  EXPECT_EQ(TelvassoApiExtended::queued(), 1u);
  EXPECT_EQ(p.h.platform->scriptingOrigins, (std::vector<std::string>{"https://quorvane.example"}));
  auto cover = TelvassoApiExtended::cover();
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(cover->parent(), p.stage().get());

  ASSERT_TRUE(p.runUntil([] { return TelvassoApiExtended::engineReady(); }));
  EXPECT_EQ(TelvassoApiExtended::queued(), 0u);
  EXPECT_EQ(TelvassoApiGlobal::engine(), p.engine);
  // The two names are asked for before the start call is passed on, as the game information sent
  // with it depends on them.
  EXPECT_EQ(p.engine->names(),
            (std::vector<std::string>{"action_get_site_name", "action_get_partner_name", "action_ini"}));
  api::List ini = p.engine->last("action_ini");
  // The seven arguments of `ini` have become nine; index 8 is the game information built by the
  // API.
  ASSERT_EQ(ini.size(), 9u);
  EXPECT_EQ(ini[0].displayObject(), p.stage());
  EXPECT_EQ(ini[1], Value("quorvane"));
  EXPECT_TRUE(ini[2].isNull());
  EXPECT_EQ(ini[3], Value("pogglewood"));
  EXPECT_EQ(ini[4], Value(false));
  auto info = ini[8].object<api::classes::TelvassoApiGameInfo>();
  ASSERT_NE(info, nullptr);
  // The engine answers nothing for the site and partner: its answer stands.
  EXPECT_TRUE(info->site_name().isNull());
  EXPECT_EQ(info->game_name(), Value("pogglewood"));
  EXPECT_EQ(info->language(), Value("ENG"));
  EXPECT_EQ(info->version(), Value("1.0.50"));
  EXPECT_EQ(info->languages().toText(), "ENG,ESP,UKR,RUS");

  EXPECT_EQ(p.events, (std::vector<std::string>{"event_api_initialised null -1"}));
  EXPECT_EQ(cover->parent(), nullptr);  // the engine uncovered the game
  // The engine's root has been put on the stage, where what it draws can be seen.
  EXPECT_EQ(p.engine->root()->parent(), p.stage().get());
}

TEST(TelvassoApiExtended, EngineMessagesBecomePortalEventsCarryingTheirMessage) {
  PortalHarness p;
  startScriptedEngine(p);
  // Sharing ownership keeps the message readable after the event has been dispatched.
  std::shared_ptr<const api::TelvassoApiMessage> got;
  // A starting text that no event carries: finding it undefined afterwards proves that the
  // listener ran and that the event's own value was empty.
  Value ownValue = "untouched";
  auto l = std::make_shared<rt::Listener>([&](rt::Event& e) {
    auto& ev = dynamic_cast<api::TelvassoApiEvent&>(e);
    got = ev.message;
    ownValue = ev.value;
  });
  TelvassoApi::addEventListener("event_send_score_done", l);
  // The value 5 and the error id 3 travel inside the message, and the id also selects the
  // message's text.
  p.engine->sendMessage("event_send_score_done", 5, 3);
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->value(), Value(5));
  EXPECT_EQ(got->error_id(), 3);
  EXPECT_EQ(got->message(), "Api form has already opened.");
  EXPECT_TRUE(ownValue.isUndefined());
}

// One way for the served engine to be unusable. `serve` runs before the start call and decides
// both the download and the digest expected for it.
struct FallbackCase {
  const char* name;
  std::function<void(PortalHarness&)> serve;
};

class EngineFallback : public testing::TestWithParam<FallbackCase> {};

// Whatever goes wrong with the download, the game sees an ordinary start: one initialised event,
// no error event, and no call to the scripted engine.
TEST_P(EngineFallback, StartsTheEmbeddedCopy) {
  PortalHarness p;
  GetParam().serve(p);
  startApi(p);
  ASSERT_TRUE(p.runUntil([] { return TelvassoApiExtended::engineReady(); }));
  EXPECT_NE(std::dynamic_pointer_cast<api::classes::TelvassoMinimalEngine>(TelvassoApiGlobal::engine()), nullptr);
  EXPECT_TRUE(p.engine->calls.empty());
  EXPECT_EQ(p.events, (std::vector<std::string>{"event_api_initialised null -1"}));
}

INSTANTIATE_TEST_SUITE_P(
    TelvassoApiExtended, EngineFallback,
    testing::Values(
        FallbackCase{"wrong_digest",
                     [](PortalHarness& p) {
                       std::string other = "another file";
                       // The package itself is good; only the digest belongs to other bytes.
                       p.serveEngine(PortalHarness::package(ScriptedPortalEngine::NAME), &other);
                     }},
        FallbackCase{"truncated",
                     [](PortalHarness& p) {
                       std::string whole = PortalHarness::package(ScriptedPortalEngine::NAME);
                       // A zlib stream ends in a four-byte checksum, so cutting six bytes removes
                       // it and the last two bytes of data.
                       p.serveEngine(whole.substr(0, whole.size() - 6));
                     }},
        FallbackCase{"inflates_past_the_cap",
                     [](PortalHarness& p) {
                       // One byte past the cap. A long run of spaces deflates to very little, so
                       // the limit has to be applied to the inflated size and not to the download.
                       p.serveEngine(api::utils::zlibDeflate(std::string(TelvassoApiExtended::kMaxEngineBytes + 1, ' ')));
                     }},
        FallbackCase{"unknown_manifest", [](PortalHarness& p) { p.serveEngine(PortalHarness::package("NoSuchEngine")); }},
        FallbackCase{"not_zlib", [](PortalHarness& p) { p.serveEngine("plain bytes"); }},
        FallbackCase{"missing_file",
                     [](PortalHarness& p) {
                       // The digest has the right form, so the failure comes from the address that
                       // serves nothing.
                       p.configure(p.server.url("/nothing"), api::utils::sha256Hex("x"));
                     }}),
    [](const testing::TestParamInfo<FallbackCase>& info) { return std::string(info.param.name); });

TEST(TelvassoApiExtended, WithoutAnyEngineTheGameStartsOnceTheProgramFileIsLoaded) {
  PortalHarness p;
  // Without the embedded copy, a failed download leaves no engine at all.
  api::assets::TelvassoApiDepositary::setEngineBytes(std::nullopt);
  p.configure(p.server.url("/nothing"), api::utils::sha256Hex("x"));
  // Half of the program file is loaded, which holds back the start event until `loaded` reaches
  // `total`.
  p.h.platform->loaded = 10;
  p.h.platform->total = 20;
  startApi(p);
  ASSERT_TRUE(p.runUntil([&] { return !p.events.empty(); }));
  EXPECT_EQ(p.events, (std::vector<std::string>{"event_error null 4"}));
  // Frames alone change nothing while the file is still at 10 of 20: the error is not repeated and
  // no start is announced.
  p.h.frames(3);
  EXPECT_EQ(p.events.size(), 1u);
  p.h.platform->loaded = 20;
  p.h.frames(1);
  // The start is announced with error id -1, the same as a normal start; only its value tells that
  // there is no engine.
  EXPECT_EQ(p.events, (std::vector<std::string>{"event_error null 4",
                                                "event_api_initialised application loaded w/o Telvasso API -1"}));
  EXPECT_EQ(TelvassoApiExtended::cover()->parent(), nullptr);
  // With no engine, calls throw, and a failed navigation does not open the portal's home page
  // either.
  EXPECT_THROW(TelvassoApi::navigateTo("game"), std::runtime_error);
  EXPECT_THROW(TelvassoApi::sound(), std::runtime_error);
  EXPECT_TRUE(p.h.platform->openedUrls.empty());
}

TEST(TelvassoApiExtended, AStartWithoutEngineIsAnnouncedOnALaterFrameThanTheStartCall) {
  PortalHarness p;
  api::assets::TelvassoApiDepositary::setEngineBytes(std::nullopt);
  p.configure("", "");  // no address: the download cannot start
  startApi(p);
  // The error is already there when the start call returns; the start event needs one more frame,
  // so a game can finish its own set-up after `ini` before it is told to begin.
  EXPECT_EQ(p.events, (std::vector<std::string>{"event_error null 4"}));
  p.h.frames(1);
  EXPECT_EQ(p.events.size(), 2u);
}

TEST(TelvassoApiExtended, AStartWithoutAStageRaisesErrorOneAndStartsNothing) {
  PortalHarness p;
  p.record(kRecorded);
  TelvassoApi::ini(nullptr, "quorvane", nullptr, "pogglewood", false, true, false);
  EXPECT_EQ(p.events, (std::vector<std::string>{"event_error null 1"}));
  // The start does not count as handled, and no cover has been made.
  EXPECT_FALSE(TelvassoApiExtended::iniHandled());
  EXPECT_EQ(TelvassoApiExtended::cover(), nullptr);
}

TEST(TelvassoApiExtended, ASecondStartAfterTheEngineIsReadyGoesToItAtOnce) {
  PortalHarness p;
  startScriptedEngine(p);
  // Clears the calls of the first start, so that the list below shows the second one alone.
  p.engine->calls.clear();
  TelvassoApi::ini(p.stage(), "quorvane", nullptr, "pogglewood", false, true, false);
  EXPECT_EQ(p.engine->names(),
            (std::vector<std::string>{"action_get_site_name", "action_get_partner_name", "action_ini"}));
  // With an engine ready, nothing is held back: the calls above arrived without running a frame.
  EXPECT_EQ(TelvassoApiExtended::queued(), 0u);
}

TEST(TelvassoApiExtended, LocalAnswersStandInWhenTheEngineIsSilent) {
  PortalHarness p;
  startScriptedEngine(p);
  EXPECT_EQ(TelvassoApiExtended::action("action_get_game_param"), Value(true));
  // False is an answer and replaces the local true; only silence lets the local answer stand.
  p.engine->answers["action_get_game_param"] = false;
  EXPECT_EQ(TelvassoApiExtended::action("action_get_game_param"), Value(false));
  EXPECT_EQ(TelvassoApi::language(), "ENG");

  EXPECT_TRUE(TelvassoApi::sound());
  // The engine's change events update the local setting, which is then used while the engine gives
  // no answer of its own.
  p.engine->sendMessage("event_sound_on_change", 0);
  EXPECT_FALSE(TelvassoApi::sound());
  p.engine->sendMessage("event_music_on_change", "false");  // a non-empty text is true
  EXPECT_TRUE(TelvassoApi::music());
  // A direct answer outranks the local setting, which is still true from the event before, and 0
  // reads as false.
  p.engine->answers["action_get_music"] = 0;
  EXPECT_FALSE(TelvassoApi::music());

  p.engine->sendMessage("event_language_on_change", "ru");
  // The short code "ru" is turned into the portal's own form.
  EXPECT_EQ(TelvassoApi::language(), "RUS");
}

TEST(TelvassoApiExtended, ANavigationTheEngineDoesNotConfirmOpensThePortalHomePage) {
  PortalHarness p;
  startScriptedEngine(p);
  p.engine->answers["action_navigate"] = true;
  TelvassoApi::navigateTo("game-score");
  EXPECT_TRUE(p.h.platform->openedUrls.empty());
  // The text "1" confirms as well as true does, in line with loose equality.
  p.engine->answers["action_navigate"] = "1";
  TelvassoApi::navigateTo("game-score");
  EXPECT_TRUE(p.h.platform->openedUrls.empty());

  // Removing the answer makes the engine silent, which counts as not confirmed.
  p.engine->answers.erase("action_navigate");
  // The site name the engine gives decides which portal's home page is opened.
  p.engine->answers["action_get_site_name"] = "kelvaroo";
  TelvassoApi::navigateTo("game score&x=1");
  ASSERT_EQ(p.h.platform->openedUrls.size(), 1u);
  // The target goes into the address percent-encoded: the space becomes %20, "&" becomes %26 and
  // "=" becomes %3D, so "x=1" cannot turn into a query field of its own.
  EXPECT_EQ(p.h.platform->openedUrls[0],
            "https://kelvaroo.example/?utm_campaign=pogglewood&utm_source=games.pogglewood.example"
            "&utm_medium=error_navigate_api[game%20score%26x%3D1]");
}

TEST(TelvassoApiExtended, TheEngineCoversAndUncoversTheGame) {
  PortalHarness p;
  startScriptedEngine(p);
  auto cover = TelvassoApiExtended::cover();
  auto stage = p.stage();
  p.engine->sendModal("1");
  ASSERT_EQ(cover->parent(), stage.get());
  // The cover has to be the last child, above the game and above the engine's root, or parts of
  // them would show over it.
  EXPECT_EQ(stage->getChildAt(stage->numChildren() - 1), cover);
  EXPECT_GT(stage->getChildIndex(cover.get()), stage->getChildIndex(p.engine->root().get()));
  // The flag is read by its truth, so the text "1" covers and the number 0 uncovers.
  p.engine->sendModal(0);
  EXPECT_EQ(cover->parent(), nullptr);
}

TEST(TelvassoApiExtended, AnOutsideDisplayObjectWithoutAddressIsAnsweredAtOnce) {
  PortalHarness p;
  startScriptedEngine(p);
  int before = p.stage()->numChildren();
  p.engine->sendExternalDisplayObject("banner", nullptr);
  // A clip is added even without an address, so the engine has something to draw into.
  EXPECT_EQ(p.stage()->numChildren(), before + 1);
  api::List args = p.engine->last("action_ini_external_display_object");
  // The four arguments start with the object's name, the loaded picture and the clip. With nothing
  // to load, the picture is null.
  ASSERT_EQ(args.size(), 4u);
  EXPECT_EQ(args[0], Value("banner"));
  EXPECT_TRUE(args[1].isNull());
  EXPECT_EQ(args[2].displayObject(), p.stage()->getChildAt(p.stage()->numChildren() - 1));
  EXPECT_TRUE(args[3].isNull());
}

TEST(TelvassoApiExtended, AnOutsideDisplayObjectIsLoadedAsAPictureIntoItsClip) {
  PortalHarness p;
  startScriptedEngine(p);
  std::string png;
  ASSERT_TRUE(rt::readFile(std::string(POGGLEWOOD_FIXTURES) + "/display/demo_scene.png", png));
  p.server.route("/banner.png", {200, png});
  p.server.route("/broken.png", {200, "no picture"});
  // The broken picture is asked for first, so an answer given for it by mistake would be likely to
  // show up before or beside the good one.
  p.engine->sendExternalDisplayObject("broken", p.server.url("/broken.png"));
  p.engine->sendExternalDisplayObject("banner", p.server.url("/banner.png"));
  ASSERT_TRUE(p.runUntil([&] { return !p.engine->last("action_ini_external_display_object").empty(); }));
  // Leaves a few frames for a late second answer, which the count below would catch.
  p.h.frames(3);
  api::List args = p.engine->last("action_ini_external_display_object");
  EXPECT_EQ(args[0], Value("banner"));
  auto clip = args[2].display<rt::DisplayObjectContainer>();
  ASSERT_NE(clip, nullptr);
  ASSERT_EQ(clip->numChildren(), 1);
  // The picture handed to the engine is the clip's only child, so both arguments refer to the same
  // place on the stage.
  EXPECT_EQ(args[1].displayObject(), clip->getChildAt(0));
  int answers = 0;
  for (auto& name : p.engine->names()) answers += name == "action_ini_external_display_object";
  EXPECT_EQ(answers, 1);  // the broken one is ignored; its empty clip stays
  // Loading a picture from another server must not add that server to the scripting origins.
  EXPECT_TRUE(p.h.platform->scriptingOrigins == std::vector<std::string>{"https://quorvane.example"});
}

TEST(TelvassoApiExtended, TheCoverCentresItselfOnTheStageEveryFrame) {
  PortalHarness p;
  // With the engine still on its way, the cover stays on the stage for the whole test.
  p.server.route("/api/engine/engine.dat", {200, "", false, true});  // the download never ends
  p.configure(p.server.url("/api/engine/engine.dat"), api::utils::sha256Hex("x"));
  startApi(p);
  auto cover = TelvassoApiExtended::cover();
  // The cover is centred by half the difference in size: (1364 - 4096) / 2 = -1366 across and (768
  // - 4096) / 2 = -1664 down. The indicator at 2048 is thus in the middle of the stage.
  EXPECT_EQ(cover->x(), (1364 - 4096) / 2.0);
  EXPECT_EQ(cover->y(), (768 - 4096) / 2.0);
  EXPECT_EQ(cover->indicator()->x(), 2048);
  EXPECT_EQ(cover->indicator()->name(), "AssetLoadingIndicator");
  p.stage()->setStageSize(800, 600);
  // The new size takes effect on the next frame: x becomes -1648 and y becomes -1748.
  p.h.frames(1);
  EXPECT_EQ(cover->x(), (800 - 4096) / 2.0);
  EXPECT_EQ(cover->y(), (600 - 4096) / 2.0);
}

TEST(TelvassoApiExtended, AnEngineThatRefusesItsStartCallLeavesTheGameGoingOn) {
  PortalHarness p;
  // Set before the start, so that the held start call is the one that throws.
  p.engine->throwOn.insert("action_ini");
  p.serveEngine(PortalHarness::package(ScriptedPortalEngine::NAME));
  startApi(p);
  ASSERT_TRUE(p.runUntil([] { return TelvassoApiExtended::engineReady(); }));
  // The exception is absorbed and the engine still counts as ready, but nobody announces the
  // start, since that event comes from the engine.
  EXPECT_TRUE(p.events.empty());
  // Called directly, the same action lets the exception through to its caller.
  EXPECT_THROW(TelvassoApiExtended::action("action_ini", {p.stage()}), std::runtime_error);
}

}  // namespace
