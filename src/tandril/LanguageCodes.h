#pragma once
// The nine language codes shared by both localisations, their two-letter
// forms, and the selection rule over a list of selectable codes.
#include <map>
#include <string>
#include <vector>

namespace tandril {

// The nine three-letter codes in their table order.
const std::vector<std::string>& languageCodes();
// Two-letter form -> three-letter code, and back ("PO" and "PR" for Polish and Portuguese).
const std::map<std::string, std::string>& twoToThree();
const std::map<std::string, std::string>& threeToTwo();

std::string toUpper(const std::string& text);

// The first selectable entry that equals the upper-cased name or is the
// three-letter code of the name taken as a two-letter form; else the first entry.
std::string selectLanguage(const std::vector<std::string>& selectable, const std::string* name);

// The device's language ("uk", "ru-RU", "") as a three-letter code, or empty.
std::string deviceLanguage3Char(const std::string& deviceCode);

// A built-in phrase: number, name and a text per code.
struct Phrase {
  int number;
  std::string name;
  std::map<std::string, std::string> texts;
};

// Texts of a phrase in table order; Polish has none.
std::map<std::string, std::string> phraseTexts(const char* eng, const char* ukr, const char* rus, const char* esp,
                                               const char* prt, const char* ita, const char* deu, const char* fra);

// The phrase's text in a language; empty when it has none.
std::string phraseText(const std::vector<Phrase>& phrases, const std::string& name, const std::string& language);
std::string phraseText(const std::vector<Phrase>& phrases, int number, const std::string& language);

}  // namespace tandril
