/*
 * Verifies the settings check, which refuses unwanted addresses by blanking them in place and
 * returning one message for each. It is run on the built-in settings, on small hand-made records,
 * and through a replacement of the live settings. Lookups of absent or non-object entries give an
 * empty text.
 */
#include "GameSettings.h"

#include <gtest/gtest.h>

#include "runtime/core/Log.h"
#include "support/FakeExtensions.h"

namespace {

TEST(SettingsFile, TheBuiltInSettingsPassTheirCheck) {
  rt::Record settings = GameSettings::all();
  EXPECT_EQ(GameSettings::check(settings), std::vector<std::string>{});
  // The check edits its argument, so equality with a fresh copy shows that nothing was blanked.
  EXPECT_EQ(settings, GameSettings::all());
  EXPECT_EQ(GameSettings::text("promo_host").rfind("https://", 0), 0u);
  EXPECT_FALSE(GameSettings::text("extensions", "admob").empty());
  EXPECT_EQ(GameSettings::text("extensions", "no such service"), "");
  EXPECT_EQ(GameSettings::text("promo_host", "x"), "") << "not an object";
}

TEST(SettingsFile, RefusedAddressesAreBlankedWithALineEach) {
  struct Case {
    const char* value;
    bool allowLoopback;
    bool kept;
  };
  // Plain http passes only for the loopback address with the flag on. A value without a scheme is
  // not treated as an address and stays.
  const Case cases[] = {
      {"https://games.example", false, true},
      {"http://games.example", false, false},
      {"http://games.example", true, false},
      {"http://127.0.0.1:8080", false, false},
      {"http://127.0.0.1:8080", true, true},
      {"ftp://games.example", true, false},
      {"javascript://x", true, false},
      {"no address", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // The value sits both at the top level and inside a nested array, so a refusal gives two
    // messages; the second names its place by a dotted path with the array index, links.deep.0.
    rt::Record settings = {{"httpAllowLoopback", c.allowLoopback},
                           {"more_games_host", c.value},
                           {"links", {{"deep", {c.value, "https://ok.example"}}}}};
    auto problems = GameSettings::check(settings);
    if (c.kept) {
      EXPECT_TRUE(problems.empty());
      EXPECT_EQ(settings["more_games_host"], c.value);
    } else {
      ASSERT_EQ(problems.size(), 2u);
      EXPECT_NE(problems[0].find("\"more_games_host\""), std::string::npos) << problems[0];
      EXPECT_NE(problems[1].find("\"links.deep.0\""), std::string::npos) << problems[1];
      EXPECT_EQ(settings["more_games_host"], "");
      EXPECT_EQ(settings["links"]["deep"][1], "https://ok.example");
    }
  }
}

TEST(SettingsFile, ReplacedSettingsAreCheckedToo) {
  rt::Log::instance().setCapture(true);
  // The empty sink keeps the expected error off the normal output while capture still records it.
  rt::Log::instance().setSink([](const std::string&) {});
  testsupport::changeSettings({{"promo_host", "http://promo.example"}});
  EXPECT_EQ(GameSettings::text("promo_host"), "");
  EXPECT_TRUE(rt::Log::instance().contains("Error: setting \"promo_host\" is refused"));
  EXPECT_FALSE(GameSettings::text("more_games_host").empty()) << "the rest is kept";
  rt::Log::instance().setSink(nullptr);
}

}  // namespace
