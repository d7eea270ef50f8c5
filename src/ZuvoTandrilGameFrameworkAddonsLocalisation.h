#pragma once
// The phrase book of the platform layer and its service modules (static only):
// notification and rating-prompt texts. Its language follows the device at
// start and the framework's language once the player changes it.
#include <map>
#include <string>
#include <vector>

class ZuvoTandrilGameFrameworkAddonsLocalisation {
 public:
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
  using WordTable = std::map<std::string, std::map<std::string, std::string>>;

  // Chooses the start language from the device.
  static void ini();
  static const std::string& language();
  // Selects a language; nothing is stored, logged or announced. Empty: no name.
  static void language(const std::string& name);
  static const std::vector<std::string>& languages();
  static void languages(std::vector<std::string> list);
  // The three-letter code of a two-letter form; empty for any other text.
  static std::string getLanguage3Char(const std::string& twoChar);
  // A miss gives an empty text.
  static std::string getTranslationByWordId(const std::string& id);
  // A miss gives the id.
  static std::string getTranslationByWordIdAndLanguage(const std::string& id, const std::string& language);
  static std::string getTranslationById(int number);
  static void iniExternalTranslation(WordTable table);

  ZuvoTandrilGameFrameworkAddonsLocalisation() = delete;
};
