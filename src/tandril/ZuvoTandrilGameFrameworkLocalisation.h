#pragma once
// The framework localisation: the current language among the selectable ones
// (kept under "language" in the framework store, first taken from the device),
// the built-in phrases and the words the game adds.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tandril/ZuvoTandrilGameFrameworkMultilanguageWord.h"

namespace tandril {

class ZuvoTandrilGameFrameworkLocalisation {
 public:
  static constexpr const char* ENG = "ENG";
  static constexpr const char* RUS = "RUS";
  static constexpr const char* UKR = "UKR";
  static constexpr const char* DEU = "DEU";
  static constexpr const char* FRA = "FRA";
  static constexpr const char* ESP = "ESP";
  static constexpr const char* ITA = "ITA";
  static constexpr const char* POL = "POL";
  static constexpr const char* PRT = "PRT";
  static constexpr const char* W_SETTINGS = "Settings";
  // code -> word id -> text (a text the word lacks is held as missing)
  using WordTable = std::map<std::string, std::map<std::string, std::optional<std::string>>>;

  static const std::vector<std::string>& codes();

  // Made on first use, after the framework store is open; construction runs `ini`.
  static ZuvoTandrilGameFrameworkLocalisation& instance();

  // Takes the stored language, else the device's, and stores the result.
  void ini();
  const std::string& language() const;
  // Selects a language, stores it, logs it and raises "framework_change_language".
  void language(const std::string& name);
  void language(std::nullptr_t);
  const std::vector<std::string>& languages() const;
  void languages(std::vector<std::string> list);
  std::string language_2char() const;
  // The three-letter code of a two-letter form; empty for any other text.
  std::string getLanguage3Char(const std::string& twoChar) const;
  std::string getLanguageName() const;

  // Built-in phrase, then the game's words, else the id.
  std::string getTranslationByWordId(const std::string& id) const;
  std::string getTranslationByWordIdAndLanguage(const std::string& id, const std::string& code) const;
  // The built-in phrase of that number; empty when there is none.
  std::string getTranslationById(int number) const;
  ZuvoTandrilGameFrameworkMultilanguageWord getWordById(const std::string& id) const;

  void addWord(const ZuvoTandrilGameFrameworkMultilanguageWord& word);
  void iniExternalTranslation(WordTable table);

 private:
  ZuvoTandrilGameFrameworkLocalisation();
  void select(const std::string* name);
  void announce(const std::string& name);
};

}  // namespace tandril
