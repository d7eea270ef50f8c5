/*
 * Checks word lookup and language choice. The class is used through static calls, so the language,
 * the language list and the word tables are shared state that tests change; the fixture loads the
 * dictionary before each test. Lookups differ in what a miss gives: by word id and language it is
 * the key, by error id or by word id alone it is an empty text. A language code with no table
 * throws.
 */
#include "api/TelvassoApiLocalization.h"

#include <gtest/gtest.h>

#include "EmbeddedData.h"

namespace {

using L = api::TelvassoApiLocalization;

struct Dictionary : testing::Test {
  void SetUp() override { L::setDictionary(std::string(*embeddedFile("api/dictionary.xml"))); }
};

TEST_F(Dictionary, HoldsThirtyFivePhrasesInEightLanguagesAndNoPolish) {
  const char* langs[] = {"ENG", "UKR", "RUS", "ESP", "PRT", "ITA", "DEU", "FRA"};
  // Ten literal keys here and 25 constants below make the 35.
  std::vector<std::string> keys = {"error_-1", "error_0", "error_1", "error_2", "error_3", "error_4", "error_5",
                                   "error_6", "error_7", "134"};
  for (const char* k : {L::NEW_GAME, L::CONTINUE, L::TOP_SCORE, L::SETTINGS, L::HELP, L::MAIN_MENU, L::SOUND,
                        L::MUSIC, L::LANGUAGE, L::LEVEL_FAILED, L::REPLAY, L::MORE_GAMES, L::SEND_TO_FRIENDS,
                        L::FOLLOW_US_ON_TWITTER, L::BECOME_A_FUN_ON_FACEBOOK, L::SHARE_GAME, L::CONGRATULATIONS,
                        L::PLAY_GAME, L::SUBMIT_TOP_SCORE, L::ENTER_YOUR_NAME, L::SUBMIT, L::GAME_OVER,
                        L::WALKTHROUGH, L::CREDITS, L::PAUSE})
    keys.push_back(k);
  EXPECT_EQ(keys.size(), 35u);
  for (auto& key : keys) {
    // A miss returns the key, so a result unlike the key proves that a translation exists.
    for (const char* l : langs) EXPECT_NE(L::getTranslationByWordIdAndLanguage(key, l), key) << key << " " << l;
    EXPECT_EQ(L::getTranslationByWordIdAndLanguage(key, "POL"), key) << key;
  }
  EXPECT_EQ(L::getTranslationByWordIdAndLanguage("help", "RUS"), "Помощь");
  EXPECT_EQ(L::getTranslationByWordIdAndLanguage("error_4", "FRA"), "Error Loading API Engine");
}

TEST_F(Dictionary, LooksUpErrorPhrasesById) {
  EXPECT_EQ(L::getTranslationById(4), "Error Loading API Engine");
  EXPECT_EQ(L::getTranslationById(-1), "No Errors");
  EXPECT_EQ(L::getTranslationById(8), "");
  EXPECT_EQ(L::getTranslationById(110), "");
  L::language("ru");
  EXPECT_EQ(L::language(), "RUS");
  EXPECT_EQ(L::getTranslationById(1), "Initialize API Error. Stage of the game is null.");
}

TEST_F(Dictionary, ChoosesALanguageFromTheListByIdOrTwoLetterId) {
  struct Case {
    const char* name;
    const char* chosen;
  } cases[] = {{"rus", "RUS"}, {"RU", "RUS"}, {"uk", "UKR"}, {"es", "ESP"}, {"en", "ENG"},
               {"ITA", "ENG"}, {"it", "ENG"}, {"fr", "ENG"}, {"POL", "ENG"}, {"", "ENG"}};
  for (auto& c : cases) {
    // Starts from RUS so that a name not on the list is seen to fall back to ENG rather than keep
    // the previous choice.
    L::language("RUS");
    L::language(c.name);
    EXPECT_EQ(L::language(), c.chosen) << c.name;
  }
  // With ESP gone from the list, a language that could be chosen above now gives ENG.
  L::languages(std::make_shared<L::Languages>(L::Languages{"ENG", "UKR", "RUS"}));
  L::language("ESP");
  EXPECT_EQ(L::language(), "ENG");
  auto list = std::make_shared<L::Languages>(L::Languages{"FRA"});
  L::languages(list);
  L::language("fr");
  EXPECT_EQ(L::language(), "FRA");
  EXPECT_EQ(L::languages(), list);  // shared, not copied
}

TEST_F(Dictionary, LooksUpWordsInTheDictionaryFirstThenTheUserTable) {
  EXPECT_EQ(L::getTranslationByWordId("new_game"), "New Game");
  // Word ids match by exact case, unlike language names, where "rus" finds RUS.
  EXPECT_EQ(L::getTranslationByWordId("NEW_GAME"), "");
  EXPECT_EQ(L::getTranslationByWordId("error_2"), "API isn't ininialized.");
  EXPECT_NE(L::getTranslationByWordId("134").find("<br>"), std::string::npos);
  for (const char* l : {"ENG", "ESP", "ITA", "RUS", "DEU", "UKR", "POL", "PRT", "FRA"})
    EXPECT_EQ(L::getTranslationByWordIdAndLanguage("no_such_word", l), "no_such_word");

  api::TelvassoApiMultilanguageWord help("help");
  // "Hints" does not show, because the dictionary has its own English text; "Pomoc" does, because
  // the dictionary has no Polish.
  help.text("ENG", "Hints");
  help.text("POL", "Pomoc");
  L::addWord(help);
  EXPECT_EQ(L::getTranslationByWordId("help"), "Help");
  EXPECT_EQ(L::getTranslationByWordIdAndLanguage("help", "POL"), "Pomoc");

  L::languages(std::make_shared<L::Languages>(L::Languages{"POL"}));
  L::language("po");
  EXPECT_EQ(L::language(), "POL");
  EXPECT_EQ(L::getTranslationById(-1), "");
  EXPECT_EQ(L::getTranslationByWordId("help"), "Pomoc");
  // A second word of that id replaces every entry, absent texts included.
  L::addWord(api::TelvassoApiMultilanguageWord("help"));
  EXPECT_EQ(L::getTranslationByWordId("help"), "");
}

TEST_F(Dictionary, WordsByIdAndTheirValueInTheCurrentLanguage) {
  auto word = L::getWordById("new_game");
  EXPECT_EQ(word.ENG(), "New Game");
  // The dictionary has no Polish text, so the key stands in for it.
  EXPECT_EQ(word.POL(), "new_game");
  auto unknown = L::getWordById("zzz");
  L::language("UKR");
  // The word was fetched before the change to UKR; value() picks the text when asked.
  EXPECT_EQ(unknown.value(), "zzz");
  api::TelvassoApiMultilanguageWord english("w");
  english.text("ENG", "word");
  L::language("RUS");
  // A text that was not set gives no value rather than the key; words from getWordById have the
  // key filled in instead.
  EXPECT_EQ(english.value(), std::nullopt);
}

TEST_F(Dictionary, ALanguageWithoutAWordTableIsAnError) {
  // Language codes are matched exactly here: language() accepts "rus", these lookups do not.
  EXPECT_THROW(L::getTranslationByWordIdAndLanguage("no_such_word", "rus"), std::out_of_range);
  EXPECT_THROW(L::getTranslationByWordIdAndLanguage("help", "rus"), std::out_of_range);
  // The table has ENG and UKR alone, so addWord() writes those two and throws at a further
  // language. The test keeps its own pointer to the table to see what was written.
  auto table = std::make_shared<L::UserTexts>();
  (*table)["ENG"];
  (*table)["UKR"];
  L::iniExternalTranslation(table);
  api::TelvassoApiMultilanguageWord w("w");
  w.text("ENG", "e");
  w.text("UKR", "u");
  EXPECT_THROW(L::addWord(w), std::out_of_range);
  EXPECT_EQ((*table)["UKR"]["w"], "u");  // the languages before the failing one are written
  auto word = L::getWordById("zzz");
  EXPECT_EQ(word.ENG(), "zzz");  // a failed lookup makes every text the key
}

}  // namespace
