/*
 * Checks the add-ons' own static localisation: the language it picks from the device, the one set
 * by hand and what a failed lookup returns. The state is static, so each test, and each device
 * case, starts over through one helper that installs a fake platform and initialises again.
 */
#include "ZuvoTandrilGameFrameworkAddonsLocalisation.h"

#include <gtest/gtest.h>

#include "runtime/core/Runtime.h"
#include "runtime/platform/FakePlatform.h"

using L = ZuvoTandrilGameFrameworkAddonsLocalisation;

namespace {

// The platform has to be in place before ini(), which reads the device language from it; the reset
// keeps one case from leaking into the next.
void device(const std::string& language) {
  rt::Runtime::reset();
  auto platform = std::make_shared<rt::FakePlatform>();
  platform->languageValue = language;
  rt::Runtime::instance().setPlatform(platform);
  L::ini();
}

TEST(AddonsLocalisation, StartsWithTheDeviceLanguageFromItsOwnList) {
  struct Case {
    const char* device;
    const char* expected;
  } cases[] = {{"de", "DEU"}, {"ru-RU", "RUS"}, {"es", "ESP"}, {"fr", "FRA"},
               {"it", "ENG"}, {"pt", "ENG"},    {"po", "ENG"}, {"", "ENG"}};
  for (auto c : cases) {
    device(c.device);
    EXPECT_EQ(L::language(), c.expected) << c.device;
  }
  device("de");
  EXPECT_EQ(L::getTranslationByWordId("ratebox-title"), "Rating des Spiels");
}

TEST(AddonsLocalisation, FollowsASetLanguage) {
  device("ru-RU");
  L::language("UKR");
  EXPECT_EQ(L::getTranslationById(1), "Нові Ігри");
  struct Case {
    // Two-letter and three-letter names are accepted in any case, and a name outside the list
    // gives English rather than keeping the previous language.
    const char* name;
    const char* expected;
  } cases[] = {{"fr", "FRA"}, {"ita", "ENG"}, {"Ukr", "UKR"}, {"", "ENG"}};
  for (auto c : cases) {
    L::language(c.name);
    EXPECT_EQ(L::language(), c.expected) << c.name;
  }
}

TEST(AddonsLocalisation, AMissGivesAnEmptyTextByNameAndNumber) {
  device("en");
  EXPECT_EQ(L::getTranslationByWordId("default"), "");
  EXPECT_EQ(L::getTranslationByWordId("no-such-phrase"), "");
  EXPECT_EQ(L::getTranslationById(42), "");
  // Asking with an explicit language returns the id on a miss, unlike the lookups above, which
  // return an empty text.
  EXPECT_EQ(L::getTranslationByWordIdAndLanguage("no-such-phrase", "ENG"), "no-such-phrase");
  EXPECT_EQ(L::getTranslationByWordId("ratebox-rate-now"), "Rate Now");
  L::iniExternalTranslation({{"ENG", {{"hello", "Hello"}}}});
  EXPECT_EQ(L::getTranslationByWordId("hello"), "Hello");
  // The two-letter form for Portuguese is "PR" here, so "pt" finds nothing.
  EXPECT_EQ(L::getLanguage3Char("PR"), "PRT");
  EXPECT_EQ(L::getLanguage3Char("pt"), "");
}

}  // namespace
