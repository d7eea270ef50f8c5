/*
 * Checks the shared state behind the portal API and its helpers: address splitting, the program's
 * domain, the site name, day and week numbers, text conversion, settings and the game information
 * record. TelvassoApiGlobal keeps its values statically, so the tests that depend on stage, engine
 * or settings build a harness first, and the clock test puts the clock back itself.
 */
#include "api/classes/TelvassoApiGlobal.h"

#include <gtest/gtest.h>

#include "api/utils/URL.h"
#include "support/PortalHarness.h"

namespace {

using api::Value;
using api::classes::TelvassoApiGameInfo;
using api::classes::TelvassoApiGlobal;
using api::utils::URL;

TEST(URL, SplitsAnAddressOnceFromItsStart) {
  URL u("https://user:pw:x@host.example:8080/a/b?a=1&b=2&a=3#frag");
  EXPECT_EQ(u.scheme(), "https");
  EXPECT_EQ(u.host(), "host.example");
  EXPECT_EQ(u.port(), 8080);
  EXPECT_EQ(u.path(), "/a/b");
  EXPECT_EQ(u.fragment(), "#frag");
  EXPECT_EQ(u.userinfo().user, "user");
  // The password ends at the next colon, so the ":x" after it is dropped.
  EXPECT_EQ(u.userinfo().pass, "pw");
  auto q = u.query();
  EXPECT_EQ(q.raw, "?a=1&b=2&a=3");
  // A repeated name keeps its last value: a=1 is replaced by a=3.
  EXPECT_EQ((*q.parsed)["a"], "3");
  EXPECT_EQ((*q.parsed)["b"], "2");

  // A colon with no digits after it gives port 0.
  EXPECT_EQ(URL("http://h:/p").port(), 0);
  EXPECT_EQ(URL("file:///home/me/game.bin").host(), std::nullopt);
  // An "@" in the query still ends the user information there.
  EXPECT_EQ(URL("https://real.example/?to=me@evil.example").host(), "evil.example");
  // A scheme longer than 8 letters is no scheme.
  URL longScheme("verylongscheme://h/p");
  EXPECT_EQ(longScheme.scheme(), std::nullopt);
  // Without a scheme, the text up to the colon is taken as the host and the rest, "//h/p", as the
  // path.
  EXPECT_EQ(longScheme.host(), "verylongscheme");
  EXPECT_EQ(longScheme.path(), "//h/p");
  // A name without "=" is present in the map but has no value.
  EXPECT_EQ(URL("h?x").query().parsed->at("x"), std::nullopt);
}

TEST(TelvassoApiGlobal, DomainIsTheProgramHostOnceTheStageIsKnown) {
  testsupport::PortalHarness p;
  // Until a stage is set, the domain is the text "error".
  EXPECT_EQ(TelvassoApiGlobal::domain(), "error");
  TelvassoApiGlobal::stage(p.stage());
  EXPECT_EQ(TelvassoApiGlobal::domain(), "games.pogglewood.example");
  // The domain was worked out on the first successful call, so a later change of the program's
  // address has no effect.
  p.h.platform->programUrlValue = "file:///home/me/game.bin";
  EXPECT_EQ(TelvassoApiGlobal::domain(), "games.pogglewood.example");  // settled
}

TEST(TelvassoApiGlobal, ALocalProgramFileIsLocal) {
  testsupport::PortalHarness p;
  p.h.platform->programUrlValue = "file:///home/me/game.bin";
  TelvassoApiGlobal::stage(p.stage());
  EXPECT_EQ(TelvassoApiGlobal::domain(), "local");
}

TEST(TelvassoApiGlobal, TheSiteNameIsTheEnginesAnswerOnceAnEngineIsLoaded) {
  testsupport::PortalHarness p;
  TelvassoApiGlobal::site_name("quorvane");
  EXPECT_EQ(TelvassoApiGlobal::site_name(), Value("quorvane"));
  TelvassoApiGlobal::engine(p.engine);
  // A loaded engine that gives no answer makes the name undefined; the stored name is not used in
  // its place.
  EXPECT_TRUE(TelvassoApiGlobal::site_name().isUndefined());
  p.engine->answers["action_get_site_name"] = 7;
  // The engine's number 7 is turned into text.
  EXPECT_EQ(TelvassoApiGlobal::site_name(), Value("7"));
  p.engine->throwOn.insert("action_get_site_name");
  // Only an engine that throws brings the stored name back.
  EXPECT_EQ(TelvassoApiGlobal::site_name(), Value("quorvane"));
}

TEST(TelvassoApiGlobal, TheDayNumberStepsAtNoonUtc) {
  const double day = 24.0 * 3600 * 1000;
  TelvassoApiGlobal::setClock([&] { return 20000 * day; });
  EXPECT_EQ(TelvassoApiGlobal::getCashDay(), "20000");
  // The clock counts milliseconds and the day is rounded to the nearest: one millisecond before
  // noon is still 20000, and noon itself is 20001.
  TelvassoApiGlobal::setClock([&] { return 20000 * day + day / 2 - 1; });
  EXPECT_EQ(TelvassoApiGlobal::getCashDay(), "20000");
  TelvassoApiGlobal::setClock([&] { return 20000 * day + day / 2; });
  EXPECT_EQ(TelvassoApiGlobal::getCashDay(), "20001");
  TelvassoApiGlobal::setClock([&] { return 20000 * day; });
  // 20000 days are 1728000000 seconds, and counted in steps of 2 seconds that is 864000000.
  EXPECT_EQ(TelvassoApiGlobal::getCashSecond(2), "864000000");
  // 20000 / 7 is 2857.14, and the fraction is dropped.
  EXPECT_EQ(TelvassoApiGlobal::getCashWeek(), "2857");
  // The clock lambdas refer to the local `day`, so none may stay installed after this test
  // returns.
  TelvassoApiGlobal::setClock(nullptr);
}

TEST(TelvassoApiGlobal, TextsAndCharacterCodesUndoEachOther) {
  std::string text = "Ünï 日本 😀";
  EXPECT_EQ(TelvassoApiGlobal::toText(TelvassoApiGlobal::fromText(text)), text);
  // The codes are UTF-16 units: one for "A" and two, a surrogate pair, for the emoji.
  EXPECT_EQ(TelvassoApiGlobal::fromText("A😀").size(), 3u);
}

TEST(TelvassoApiGlobal, SettingsOfTheWrongFormAreRefused) {
  testsupport::StartupHarness h;
  // Each setting fails its own check: the address is not a web address, the digest is too short,
  // and "*" is not a single origin. All three stay empty after `ini`.
  TelvassoApiGlobal::configure({{"engine_url", "ftp://x"}, {"engine_sha256", "12ab"}, {"portal_origin", "*"}});
  TelvassoApiGlobal::ini();
  EXPECT_EQ(TelvassoApiGlobal::st_securi_url, "");
  EXPECT_EQ(TelvassoApiGlobal::st_engine_digest, "");
  EXPECT_EQ(TelvassoApiGlobal::st_portal_origin, "");
  EXPECT_TRUE(h.logged("Error: the portal origin is not an https origin"));
}

TEST(TelvassoApiGameInfo, KeepsNineTypedValuesAndComparesVersions) {
  TelvassoApiGameInfo info;
  // The fourth value is the number 1 where a truth value belongs, so it is not converted: null is
  // stored and the getter gives false.
  info.ini("quorvane", nullptr, "pogglewood", 1, Value::list({"ENG"}), "ENG", "1.0.50", "os=Linux", "https://x/");
  EXPECT_TRUE(info.multilanguage() == false);
  EXPECT_TRUE(info.object()->get("game_multilanguage").isNull());
  EXPECT_EQ(info.object()->size(), 9u);
  EXPECT_TRUE(info.version_min("1.0.50"));
  EXPECT_FALSE(info.version_min("1.0.51"));
  // The suffix after the third number is ignored, so this counts as 1.0.50.
  EXPECT_TRUE(info.version_min("1.0.50-dbg"));
  // The parts are compared as numbers from the left, so 0 against 1 decides before 999 is looked
  // at.
  EXPECT_TRUE(info.version_min("0.9.999"));
  // A version needs three numeric parts; anything else is never met.
  EXPECT_FALSE(info.version_min("1.0"));
  EXPECT_FALSE(info.version_min("1.x.0"));
  // `toObject` hands out the live record: the version set through it is the one compared next, and
  // 1.0.50 would not have met 1.9.0.
  info.toObject()->set("api_version", "2.0.0");
  EXPECT_TRUE(info.version_min("1.9.0"));
  TelvassoApiGameInfo copy;
  // Copying takes known keys with values of the right type; the number 5 for the site name becomes
  // null, and the unknown key is left out.
  copy.fromObject(Value::record({{"game_name", "g"}, {"extra", 1}, {"site_name", 5}}));
  EXPECT_EQ(copy.game_name(), Value("g"));
  EXPECT_TRUE(copy.site_name().isNull());
  EXPECT_FALSE(copy.object()->has("extra"));
}

}  // namespace
