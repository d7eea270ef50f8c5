#pragma once
// The portal API's own language state: language ids, the current language, the
// languages that may be chosen, the built-in phrase dictionary (error texts and
// interface words) and the words added at run time. Messages take their error
// texts from here; the bridge sets the language. Separate from the game's own
// localisation.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/TelvassoApiMultilanguageWord.h"

namespace api {

class TelvassoApiLocalization {
 public:
  TelvassoApiLocalization() = delete;

  static constexpr const char* ENG = "ENG";
  static constexpr const char* ESP = "ESP";
  static constexpr const char* ITA = "ITA";
  static constexpr const char* RUS = "RUS";
  static constexpr const char* DEU = "DEU";
  static constexpr const char* UKR = "UKR";
  static constexpr const char* POL = "POL";
  static constexpr const char* PRT = "PRT";
  static constexpr const char* FRA = "FRA";
  static constexpr const char* EN = "EN";
  static constexpr const char* ES = "ES";
  static constexpr const char* IT = "IT";
  static constexpr const char* RU = "RU";
  static constexpr const char* DE = "DE";
  static constexpr const char* UK = "UK";
  static constexpr const char* PO = "PO";
  static constexpr const char* PR = "PR";
  static constexpr const char* FR = "FR";

  static constexpr const char* NEW_GAME = "new_game";
  static constexpr const char* CONTINUE = "continue";
  static constexpr const char* TOP_SCORE = "top_score";
  static constexpr const char* SETTINGS = "settings";
  static constexpr const char* HELP = "help";
  static constexpr const char* MAIN_MENU = "main_menu";
  static constexpr const char* SOUND = "sound";
  static constexpr const char* MUSIC = "music";
  static constexpr const char* LANGUAGE = "language";
  static constexpr const char* LEVEL_FAILED = "level_failed";
  static constexpr const char* REPLAY = "replay";
  static constexpr const char* MORE_GAMES = "more_games";
  static constexpr const char* SEND_TO_FRIENDS = "send_to friends";
  static constexpr const char* FOLLOW_US_ON_TWITTER = "folow_us_on_twitter";
  static constexpr const char* BECOME_A_FUN_ON_FACEBOOK = "became_a_fun_on_facebook";
  static constexpr const char* SHARE_GAME = "share_game";
  static constexpr const char* CONGRATULATIONS = "congratulate";
  static constexpr const char* PLAY_GAME = "play_game";
  static constexpr const char* SUBMIT_TOP_SCORE = "submit_top_score";
  static constexpr const char* ENTER_YOUR_NAME = "enter_your_name";
  static constexpr const char* SUBMIT = "submit";
  static constexpr const char* GAME_OVER = "game_over";
  static constexpr const char* WALKTHROUGH = "walkthrough";
  static constexpr const char* CREDITS = "credits";
  static constexpr const char* PAUSE = "pause";

  // Language id -> word id -> text (none: an entry that counts as absent).
  using WordTable = std::map<std::string, std::optional<std::string>>;
  using UserTexts = std::map<std::string, WordTable>;
  using Languages = std::vector<std::string>;

  // The dictionary's XML text; the game installs its built-in copy at start.
  static void setDictionary(const std::string& xml);

  static const std::string& language();
  // Chooses the language: the first listed id equal to the upper-cased name,
  // or whose two-letter id is; ENG when none matches.
  static void language(const std::string& name);

  // The list itself, shared with whoever set it.
  static std::shared_ptr<Languages> languages();
  static void languages(std::shared_ptr<Languages> list);

  // The phrase's text in the current language; empty on any miss.
  static std::string getTranslationById(double id);
  // Dictionary first, then the user table of the current language; empty on a miss.
  // Throws std::out_of_range when neither has the language.
  static std::string getTranslationByWordId(const std::string& key);
  // The same in a given language; the key itself on a miss.
  static std::string getTranslationByWordIdAndLanguage(const std::string& key, const std::string& language);
  static TelvassoApiMultilanguageWord getWordById(const std::string& key);
  // Throws std::out_of_range at the first language without a table (those before it are written).
  static void addWord(const TelvassoApiMultilanguageWord& word);
  static void iniExternalTranslation(std::shared_ptr<UserTexts> table);
  static std::shared_ptr<UserTexts> user_texts();

  static const std::map<std::string, std::string>& twoLetterIds();
};

}  // namespace api
