/*
 * Checks language handling in two stages: the pure functions that turn a device code or a name
 * into a selectable language, then the framework's localisation in a game booted without a
 * display. At start a stored language takes precedence over the device's, and whatever results is
 * stored again. Each later change is logged, announced and stored, even when it sets the same
 * language. Phrase lookups go through the built-in phrases, then words added by the game, and end
 * with the id itself. Tests seed the store before booting, because start-up reads it.
 */
#include "tandril/ZuvoTandrilGameFrameworkLocalisation.h"

#include <gtest/gtest.h>

#include "GameSettings.h"
#include "runtime/io/LocalStore.h"
#include "support/GameBoot.h"
#include "tandril/LanguageCodes.h"
#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/ZuvoTandrilGameFrameworkEvent.h"

using tandril::ZuvoTandrilGameFramework;
using tandril::ZuvoTandrilGameFrameworkLocalisation;
using tandril::ZuvoTandrilGameFrameworkMultilanguageWord;

namespace {

// English is the fallback for anything not listed here, such as "DEU".
const std::vector<std::string> kSelectable = {"ENG", "UKR", "RUS"};

// Passes a null name on as a null pointer, which stands for no choice at all; the local string
// only has to live for the call.
std::string select(const char* name) {
  std::string n = name ? name : "";
  return tandril::selectLanguage(kSelectable, name ? &n : nullptr);
}

TEST(LanguageSelection, DeviceCodesAndNamesGiveASelectableCode) {
  struct Case {
    const char* device;
    const char* expected;
  } devices[] = {{"uk", "UKR"}, {"ru-RU", "RUS"}, {"de", "ENG"}, {"pt", "ENG"}, {"", "ENG"}, {"en-GB", "ENG"}};
  for (auto c : devices) {
    // An unknown device code comes back empty and is passed on as null, so the selection ends in
    // English instead of searching for an empty name.
    std::string three = tandril::deviceLanguage3Char(c.device);
    EXPECT_EQ(select(three.empty() ? nullptr : three.c_str()), c.expected) << c.device;
  }
  struct Named {
    const char* name;
    const char* expected;
  } names[] = {{"ru", "RUS"}, {"Ukr", "UKR"}, {"UK", "UKR"}, {"DEU", "ENG"}, {"xx", "ENG"}, {nullptr, "ENG"}};
  for (auto c : names) EXPECT_EQ(select(c.name), c.expected) << (c.name ? c.name : "null");
}

// The table knows "po" and "pr" for these two languages; "pl" and "pt-BR" give an empty code,
// which the selection turns into English.
TEST(LanguageSelection, PolishAndPortugueseUseTheirOwnTwoLetterForms) {
  EXPECT_EQ(tandril::deviceLanguage3Char("po"), "POL");
  EXPECT_EQ(tandril::deviceLanguage3Char("pr"), "PRT");
  EXPECT_EQ(tandril::deviceLanguage3Char("pl"), "");
  EXPECT_EQ(tandril::deviceLanguage3Char("pt-BR"), "");
}

// The game booted headless; the localisation starts during the framework's start-up.
class LocalisationTest : public ::testing::Test {
 protected:
  // Starts the game with the given device language and, if one is given, a language saved by an
  // earlier run.
  void boot(const std::string& device, const std::string& stored = "") {
    game.h.platform->languageValue = device;
    if (!stored.empty()) {
      // The name has to match the framework's own store, or the seeded language would go unnoticed
      // and the device language would win.
      auto store = rt::LocalStore::open(GameSettings::text("store_id_full") + "_gameframework_v1.0");
      store->set("language", stored);
      ASSERT_TRUE(store->save());
    }
    game.place();
    game.h.frames(3);
    // Shows that start-up got past creation within three frames; before that the localisation
    // holds no chosen language to test.
    ASSERT_NE(ZuvoTandrilGameFramework::instance().state(), ZuvoTandrilGameFramework::State::Created);
  }
  static ZuvoTandrilGameFrameworkLocalisation& loc() { return ZuvoTandrilGameFramework::instance().localisation(); }
  // Reads back through the framework, and gives an empty text when the entry is absent or not a
  // string.
  static std::string stored() {
    auto v = ZuvoTandrilGameFramework::instance().getLocalStore("language");
    return v.is_string() ? v.get<std::string>() : "";
  }
  testsupport::GameBoot game{"game_full"};
};

TEST_F(LocalisationTest, FirstStartTakesTheDeviceLanguageAndStoresIt) {
  boot("uk");
  EXPECT_EQ(loc().language(), "UKR");
  EXPECT_EQ(stored(), "UKR");
  EXPECT_EQ(loc().language_2char(), "UK");
  EXPECT_EQ(loc().getLanguageName(), "Українська");
}

TEST_F(LocalisationTest, AStoredLanguageThatIsNoLongerSelectableGivesEnglish) {
  // The device alone would give Russian. The stored "DEU" still takes precedence and, not being
  // selectable, leads to English.
  boot("ru", "DEU");
  EXPECT_EQ(loc().language(), "ENG");
  EXPECT_EQ(stored(), "ENG");
}

TEST_F(LocalisationTest, EverySetAnnouncesLogsAndStores) {
  boot("en", "RUS");
  EXPECT_EQ(loc().language(), "RUS");
  int announced = 0;
  ZuvoTandrilGameFramework::instance().addEventListener(tandril::ZuvoTandrilGameFrameworkEvent::FRAMEWORK_CHANGE_LANGUAGE,
                                                        [&](rt::Event&) { ++announced; });
  // Russian is already set, yet this counts as a change: with "xx", null and "Ukr" it makes the
  // four announcements expected below.
  loc().language("ru");
  EXPECT_EQ(loc().language(), "RUS");
  loc().language("xx");
  EXPECT_EQ(loc().language(), "ENG");
  // Null is accepted and gives English, as an unknown name does.
  loc().language(nullptr);
  EXPECT_EQ(loc().language(), "ENG");
  loc().language("Ukr");
  EXPECT_EQ(loc().language(), "UKR");
  EXPECT_EQ(announced, 4);
  EXPECT_EQ(stored(), "UKR");
  bool logged = false;
  for (auto& line : game.h.lines()) logged = logged || line.find("LANGUAGE") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST_F(LocalisationTest, LooksUpPhrasesThenGameWordsThenTheId) {
  boot("ru");
  EXPECT_EQ(loc().getTranslationByWordId("Settings"), "Настройки");
  EXPECT_EQ(loc().getTranslationByWordId("Credits"), "Разработчики");  // added by the main class
  EXPECT_EQ(loc().getTranslationByWordId("Language"), "Language");
  EXPECT_EQ(loc().getTranslationById(1), "Новые Игры");
  // A number without a phrase gives an empty text, whereas a missing word id gives the id back.
  EXPECT_EQ(loc().getTranslationById(7), "");

  // Left without a Ukrainian text on purpose, to show what a gap in a word gives.
  ZuvoTandrilGameFrameworkMultilanguageWord noUkrainian("Jump");
  noUkrainian.set("ENG", "Jump");
  noUkrainian.set("RUS", "Прыжок");
  loc().addWord(noUkrainian);
  ZuvoTandrilGameFrameworkMultilanguageWord settings("Settings");
  settings.set("RUS", "Опции");
  loc().addWord(settings);
  EXPECT_EQ(loc().getTranslationByWordId("Settings"), "Настройки");  // the built-in phrase wins
  EXPECT_EQ(loc().getTranslationByWordIdAndLanguage("Jump", "UKR"), "Jump");
  EXPECT_EQ(loc().getTranslationByWordId("Jump"), "Прыжок");
  // The word resolves its text against the framework's current language, here Russian, without
  // being asked for one.
  EXPECT_EQ(noUkrainian.value(), "Прыжок");

  auto word = loc().getWordById("Jump");
  EXPECT_EQ(word.get("RUS"), "Прыжок");
  EXPECT_EQ(word.get("UKR"), "Jump");
  // The external table names "Jump" in English only. It now comes before the game's word of the
  // same id, so neither "Hop" nor the word's Russian text is used to fill the result.
  loc().iniExternalTranslation({{"ENG", {{"Jump", "Hop"}}}});
  auto partial = loc().getWordById("Jump");
  EXPECT_EQ(partial.get("ENG"), "Jump");  // a table without every code gives the id throughout
}

TEST_F(LocalisationTest, SettingsCycleNamesEachLanguage) {
  boot("en");
  std::vector<std::string> names;
  // Follows the order in which the settings offer the languages, so the names below also fix that
  // order.
  for (auto& code : loc().languages()) {
    loc().language(code);
    names.push_back(loc().getLanguageName());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"English", "Українська", "Русский"}));
}

}  // namespace
