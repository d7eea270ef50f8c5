#pragma once
// The framework localisation: the current language (kept under "language" in
// the framework store) and the game's word table. The built-in dictionary and
// the device rule come with the localisation work.
#include <map>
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
  static const std::vector<std::string>& codes();

  static ZuvoTandrilGameFrameworkLocalisation& instance();

  void ini();
  const std::string& language() const { return _sLanguage; }
  // Selects a language, stores it, logs it and raises "framework_change_language".
  void language(const std::string& code);
  void addWord(const ZuvoTandrilGameFrameworkMultilanguageWord& word);
  std::string getTranslationByWordId(const std::string& id) const;
  std::string getTranslationByWordIdAndLanguage(const std::string& id, const std::string& code) const;

 private:
  ZuvoTandrilGameFrameworkLocalisation();

  std::string _sLanguage = ENG;
  // code -> word id -> text (unset texts are absent)
  std::map<std::string, std::map<std::string, std::optional<std::string>>> _userTexts;
};

}  // namespace tandril
