/*
 * Maps language names to three-letter codes and picks phrase texts by code. Names are upper-cased
 * before lookup, and the tables are function-local statics, so they are built on first use and the
 * returned references stay valid until exit. Failed lookups give an empty string, except in
 * selectLanguage, which falls back to the first selectable code, or to ENG when there is none.
 */
#include "tandril/LanguageCodes.h"

#include <cctype>

namespace tandril {

const std::vector<std::string>& languageCodes() {
  static const std::vector<std::string> codes = {"ENG", "UKR", "RUS", "ESP", "PRT", "ITA", "DEU", "FRA", "POL"};
  return codes;
}

const std::map<std::string, std::string>& twoToThree() {
  static const std::map<std::string, std::string> m = {{"EN", "ENG"}, {"UK", "UKR"}, {"RU", "RUS"},
                                                       {"ES", "ESP"}, {"PR", "PRT"}, {"IT", "ITA"},
                                                       {"DE", "DEU"}, {"FR", "FRA"}, {"PO", "POL"}};
  return m;
}

const std::map<std::string, std::string>& threeToTwo() {
  static const std::map<std::string, std::string> m = [] {
    std::map<std::string, std::string> out;
    // Swapping the pairs loses nothing, as each three-letter code occurs once in twoToThree.
    for (auto& [two, three] : twoToThree()) out[three] = two;
    return out;
  }();
  return m;
}

std::string toUpper(const std::string& text) {
  std::string out = text;
  // The cast to unsigned char is needed because toupper is undefined for negative char values.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

std::string selectLanguage(const std::vector<std::string>& selectable, const std::string* name) {
  if (selectable.empty()) return "ENG";
  if (!name) return selectable.front();
  std::string upper = toUpper(*name);
  auto it = twoToThree().find(upper);
  std::string asThree = it == twoToThree().end() ? std::string() : it->second;
  // The order of selectable decides. With {ENG, UKR}, "uk" becomes UK, then UKR, and matches; "fr"
  // becomes FRA, finds nothing and yields ENG.
  for (auto& code : selectable)
    if (code == upper || (!asThree.empty() && code == asThree)) return code;
  return selectable.front();
}

std::string deviceLanguage3Char(const std::string& deviceCode) {
  std::string upper = toUpper(deviceCode);
  // Only the part before the dash counts: "ru-RU" gives RU, then RUS.
  auto dash = upper.find('-');
  if (dash != std::string::npos) upper = upper.substr(0, dash);
  auto it = twoToThree().find(upper);
  return it == twoToThree().end() ? std::string() : it->second;
}

std::map<std::string, std::string> phraseTexts(const char* eng, const char* ukr, const char* rus, const char* esp,
                                               const char* prt, const char* ita, const char* deu, const char* fra) {
  // None of the eight pointers may be null, since each becomes a std::string.
  return {{"ENG", eng}, {"UKR", ukr}, {"RUS", rus}, {"ESP", esp},
          {"PRT", prt}, {"ITA", ita}, {"DEU", deu}, {"FRA", fra}};
}

namespace {
std::string textOf(const Phrase& p, const std::string& language) {
  auto t = p.texts.find(language);
  return t == p.texts.end() ? std::string() : t->second;
}
}  // namespace

std::string phraseText(const std::vector<Phrase>& phrases, const std::string& name, const std::string& language) {
  // The first phrase with the name wins.
  for (auto& p : phrases)
    if (p.name == name) return textOf(p, language);
  return {};
}

std::string phraseText(const std::vector<Phrase>& phrases, int number, const std::string& language) {
  for (auto& p : phrases)
    if (p.number == number) return textOf(p, language);
  return {};
}

}  // namespace tandril
