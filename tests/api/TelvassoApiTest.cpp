/*
 * Runs the static API against a scripted engine supplied by PortalHarness. One table lists the
 * operations, so the same calls are made with no engine, during its download and once it is ready:
 * the first two must throw, the last must not. ini() starts the load, engineReady() tells when it
 * is done, and p.engine then gives access to the sent actions and the answers to return. The last
 * test checks the action texts alone and needs no engine.
 */
#include "api/TelvassoApi.h"

#include <gtest/gtest.h>

#include <cmath>

#include "api/TelvassoApiActions.h"
#include "api/classes/TelvassoApiExtended.h"
#include "support/PortalHarness.h"

namespace {

using api::TelvassoApi;
using api::Value;
using testsupport::PortalHarness;

// Every operation that sends an action, by name.
const std::vector<std::pair<const char*, std::function<void()>>> kOperations = {
    {"print_image_button", [] { TelvassoApi::print_image_button(); }},
    {"save_image_button", [] { TelvassoApi::save_image_button(); }},
    {"send_set_button", [] { TelvassoApi::send_set_button(); }},
    {"send_image_gallery_button", [] { TelvassoApi::send_image_gallery_button(); }},
    {"apple_app_store_logo", [] { TelvassoApi::apple_app_store_logo(); }},
    {"android_app_store_logo", [] { TelvassoApi::android_app_store_logo(); }},
    {"blackberry_app_store_logo", [] { TelvassoApi::blackberry_app_store_logo(); }},
    {"facebook_logo", [] { TelvassoApi::facebook_logo(); }},
    {"twitter_logo", [] { TelvassoApi::twitter_logo(); }},
    {"partner_logo", [] { TelvassoApi::partner_logo(); }},
    {"portal_logo", [] { TelvassoApi::portal_logo(); }},
    {"partner_link", [] { TelvassoApi::partner_link(); }},
    {"partner_name", [] { TelvassoApi::partner_name(); }},
    {"context_menu", [] { TelvassoApi::context_menu(); }},
    {"pause", [] { TelvassoApi::pause(); }},
    {"music set", [] { TelvassoApi::music(true); }},
    {"music get", [] { TelvassoApi::music(); }},
    {"sound set", [] { TelvassoApi::sound(true); }},
    {"sound get", [] { TelvassoApi::sound(); }},
    {"getExternalApi", [] { TelvassoApi::getExternalApi("x"); }},
    {"language get", [] { TelvassoApi::language(); }},
    {"language set", [] { TelvassoApi::language("RUS"); }},
    {"sendSet", [] { TelvassoApi::sendSet(1); }},
    {"current_set", [] { TelvassoApi::current_set(); }},
    {"current_level", [] { TelvassoApi::current_level(); }},
    {"current_level_info", [] { TelvassoApi::current_level_info(); }},
    {"current_avatar", [] { TelvassoApi::current_avatar(); }},
    {"current_challenge", [] { TelvassoApi::current_challenge(); }},
    {"sendAvatar", [] { TelvassoApi::sendAvatar(1, nullptr); }},
    {"viewScore", [] { TelvassoApi::viewScore("board"); }},
    {"sendScore", [] { TelvassoApi::sendScore("board", "Top Score", std::make_shared<api::utils::NumberCrypto>(1)); }},
    {"sendTemporaryScore",
     [] { TelvassoApi::sendTemporaryScore("board", "Top Score", std::make_shared<api::utils::NumberCrypto>(1)); }},
    {"sendImageGallery", [] { TelvassoApi::sendImageGallery(nullptr); }},
    {"sendLevel", [] { TelvassoApi::sendLevel(1); }},
    {"rateLevel", [] { TelvassoApi::rateLevel(); }},
    {"printImage", [] { TelvassoApi::printImage(nullptr); }},
    {"saveImage", [] { TelvassoApi::saveImage(nullptr); }},
    {"navigateTo", [] { TelvassoApi::navigateTo("game"); }},
    {"getUrl", [] { TelvassoApi::getUrl("https://x.example/"); }},
    {"trackEvent", [] { TelvassoApi::trackEvent("a", "1"); }},
    {"unlockMedal", [] { TelvassoApi::unlockMedal("m", "Medal"); }},
    {"viewMedals", [] { TelvassoApi::viewMedals(); }},
    {"medals", [] { TelvassoApi::medals(); }},
    {"associate", [] { TelvassoApi::associate(1, "t"); }},
};

TEST(TelvassoApi, EveryOperationThrowsWhileNoEngineIsLoadedButTheListenerOnesAndCache) {
  PortalHarness p;
  // Results are discarded, so getters and setters are treated alike. The name in the message tells
  // which row failed.
  for (auto& [name, op] : kOperations) EXPECT_THROW(op(), std::runtime_error) << name;
  auto never = std::make_shared<rt::Listener>([](rt::Event&) {});
  // Removing a listener that was not added before must pass too.
  EXPECT_NO_THROW(TelvassoApi::removeEventListener("event_error", never));
  EXPECT_NO_THROW(TelvassoApi::addEventListener("event_error", never, false, 3, true));
  EXPECT_NO_THROW(TelvassoApi::cache(Value(), true));
  // Also once the start call is held while the engine downloads.
  p.configure(p.server.url("/slow"), api::utils::sha256Hex("x"));
  // Address and route are in place before ini(), which starts the download.
  p.server.route("/slow", {200, "", false, true});
  TelvassoApi::ini(p.stage(), "quorvane", nullptr, "pogglewood", false, true, false);
  // Being started is not enough: until the engine is loaded, operations throw rather than wait.
  for (auto& [name, op] : kOperations) EXPECT_THROW(op(), std::runtime_error) << name;
}

TEST(TelvassoApi, OperationsSendTheirActionWithDefaultsInOrder) {
  PortalHarness p;
  p.serveEngine(PortalHarness::package(testsupport::ScriptedPortalEngine::NAME));
  TelvassoApi::ini(p.stage(), "quorvane", nullptr, "pogglewood", false, true, false);
  // ini() returns before the engine is usable, so the test runs until it is. A failure stops here,
  // before p.engine is dereferenced.
  ASSERT_TRUE(p.runUntil([] { return api::classes::TelvassoApiExtended::engineReady(); }));
  auto& e = *p.engine;
  // Runs the whole table first, so the e.last() calls below find the arguments of each action. The
  // table leaves out optional arguments, which is what makes the defaults visible.
  for (auto& [name, op] : kOperations) EXPECT_NO_THROW(op()) << name;

  // The call passed just "board"; filter_top is the default.
  EXPECT_EQ(Value::list(e.last("action_view_score")).toText(), "board,filter_top");
  // The null image prints as an empty text before the first comma. 640 and 480 are defaults, as
  // the call passed just the null.
  EXPECT_EQ(Value::list(e.last("action_send_gallery")).toText(), ",640,480");
  EXPECT_EQ(Value::list(e.last("action_print_image")).toText(), ",640,480");
  EXPECT_EQ(Value::list(e.last("action_save_image")).toText(), ",640,480,1");
  api::List url = e.last("action_get_url");
  ASSERT_EQ(url.size(), 3u);
  EXPECT_EQ(url[1], Value("_blank"));
  // Checked by itself, since toText() would print null as an empty text.
  EXPECT_TRUE(url[2].isNull());
  api::List track = e.last("action_track_event");
  ASSERT_EQ(track.size(), 3u);
  // NaN is unequal to itself, so an equality check could not pass here. It fills the place of the
  // third argument, which the call left out.
  EXPECT_TRUE(std::isnan(track[2].numberValue()));
  EXPECT_EQ(Value::list(e.last("action_unlock_medal")).toText(), "m,Medal,0");
  api::List score = e.last("action_submit_temporary_score");
  ASSERT_EQ(score.size(), 4u);
  auto holder = score[2].object<api::utils::NumberCrypto>();
  ASSERT_NE(holder, nullptr);  // the holder itself, not the number
  EXPECT_EQ(holder->value(), 1);
  EXPECT_TRUE(score[3].isNull());
}

TEST(TelvassoApi, AGetterWhoseAnswerIsOfTheWrongKindIsAnErrorToTheCaller) {
  PortalHarness p;
  p.serveEngine(PortalHarness::package(testsupport::ScriptedPortalEngine::NAME));
  TelvassoApi::ini(p.stage(), "quorvane", nullptr, "pogglewood", false, true, false);
  ASSERT_TRUE(p.runUntil([] { return api::classes::TelvassoApiExtended::engineReady(); }));
  // No answer is scripted yet, and that counts as null, not as an error.
  EXPECT_EQ(TelvassoApi::portal_logo(), nullptr);
  // A text cannot stand for a logo, nor the number 3 for medals, so both getters throw instead of
  // returning null.
  p.engine->answers["action_get_portal_logo"] = "a text";
  EXPECT_THROW(TelvassoApi::portal_logo(), std::runtime_error);
  p.engine->answers["action_get_medals"] = 3;
  EXPECT_THROW(TelvassoApi::medals(), std::runtime_error);
  // This getter is lenient: the number is turned into text instead of being refused.
  p.engine->answers["action_get_partner_name"] = 12;
  EXPECT_EQ(TelvassoApi::partner_name(), "12");
}

TEST(TelvassoApiActions, ActionStringsFollowTheirConstantNamesButFour) {
  std::vector<std::string> exceptions;
  for (auto& [name, action] : api::TelvassoApiActions::all()) {
    std::string lower;
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Differences are collected instead of failing at once, so the whole set can be compared
    // below, in the order all() yields them.
    if (action != "action_" + lower) exceptions.push_back(action);
  }
  // Catches an added or dropped action that follows the naming rule and so would not show among
  // the exceptions.
  EXPECT_EQ(api::TelvassoApiActions::all().size(), 50u);
  EXPECT_EQ(exceptions, (std::vector<std::string>{"action_get_url", "action_get_apple_app_store",
                                                  "action_get_android_app_store", "action_get_blackberry_app_store"}));
}

}  // namespace
