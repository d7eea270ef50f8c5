/*
 * Keeps one program-wide language state behind state() and answers word lookups from it. Lookups
 * by key go through lookup(), which tries the parsed dictionary before the run-time word tables,
 * while lookups by number read the dictionary alone. Installing a dictionary, language list or set
 * of tables replaces the previous one whole. The current language is not checked again when the
 * list changes.
 */
#include "api/TelvassoApiLocalization.h"
#include "runtime/io/XmlLoader.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <stdexcept>

#include <pugixml.hpp>

namespace api {

namespace {

struct Phrase {
  double id = 0;
  std::string name;
  std::map<std::string, std::string> texts;  // empty texts are left out
};

struct State {
  std::string current = TelvassoApiLocalization::ENG;
  // Only these four can be chosen at first, although nine languages have word tables:
  // language("FR") selects ENG until FRA is listed.
  std::shared_ptr<TelvassoApiLocalization::Languages> languages = std::make_shared<TelvassoApiLocalization::Languages>(
      TelvassoApiLocalization::Languages{"ENG", "ESP", "UKR", "RUS"});
  std::vector<Phrase> phrases;
  std::shared_ptr<TelvassoApiLocalization::UserTexts> user = [] {
    auto t = std::make_shared<TelvassoApiLocalization::UserTexts>();
    // Indexing creates an empty table for each language; without these entries, lookup() and
    // addWord() would throw.
    for (const char* l : {"ENG", "UKR", "RUS", "ESP", "PRT", "ITA", "POL", "FRA", "DEU"}) (*t)[l];
    return t;
  }();
};

State& state() {
  static State s;
  return s;
}

// The first phrase wins when names repeat. The pointer refers into the phrase list, so it must not
// be kept across setDictionary().
const Phrase* byKey(const std::string& key) {
  for (auto& p : state().phrases)
    if (p.name == key) return &p;
  return nullptr;
}

// The dictionary's text, then the user table's; none when both miss.
std::optional<std::string> lookup(const std::string& key, const std::string& language) {
  // A phrase that lacks this language is not yet a miss; the search goes on in the user tables.
  if (const Phrase* p = byKey(key)) {
    auto t = p->texts.find(language);
    if (t != p->texts.end()) return t->second;
  }
  auto& user = *state().user;
  auto table = user.find(language);
  // Reached only when the dictionary had no text, so a missing table goes unnoticed for words the
  // dictionary covers.
  if (table == user.end()) throw std::out_of_range("no word table for the language " + language);
  auto word = table->second.find(key);
  if (word == table->second.end() || !word->second || word->second->empty()) return std::nullopt;
  return word->second;
}

}  // namespace

void TelvassoApiLocalization::setDictionary(const std::string& xml) {
  pugi::xml_document doc;
  std::vector<Phrase> phrases;
  // If parsing fails, the new list stays empty and still replaces the old dictionary.
  if (rt::parseXml(xml, doc)) {
    for (auto node : doc.child("dictionary").child("texts").children("phrase")) {
      Phrase p;
      // A missing or non-numeric id becomes 0.
      p.id = std::strtod(node.attribute("id").value(), nullptr);
      p.name = node.attribute("name").value();
      for (auto t : node.children("translation")) {
        std::string text = t.child_value();
        if (!text.empty()) p.texts[t.attribute("id").value()] = text;
      }
      phrases.push_back(std::move(p));
    }
  }
  state().phrases = std::move(phrases);
}

const std::map<std::string, std::string>& TelvassoApiLocalization::twoLetterIds() {
  static const std::map<std::string, std::string> ids = {{"ENG", "EN"}, {"ESP", "ES"}, {"ITA", "IT"},
                                                         {"RUS", "RU"}, {"DEU", "DE"}, {"UKR", "UK"},
                                                         {"POL", "PO"}, {"PRT", "PR"}, {"FRA", "FR"}};
  return ids;
}

const std::string& TelvassoApiLocalization::language() { return state().current; }

void TelvassoApiLocalization::language(const std::string& name) {
  std::string upper = name;
  // The unsigned char parameter matters because toupper is undefined for negative char values.
  // With the initial list, "es" becomes "ES", matches the two-letter id of ESP, and "ESP" is
  // stored.
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  for (auto& item : *state().languages) {
    auto two = twoLetterIds().find(item);
    if (item == upper || (two != twoLetterIds().end() && two->second == upper)) {
      state().current = item;
      return;
    }
  }
  state().current = ENG;
}

std::shared_ptr<TelvassoApiLocalization::Languages> TelvassoApiLocalization::languages() { return state().languages; }

void TelvassoApiLocalization::languages(std::shared_ptr<Languages> list) {
  // Null becomes an empty list, so the loop in language() can always dereference it; every choice
  // then ends at ENG.
  state().languages = list ? std::move(list) : std::make_shared<Languages>();
}

std::string TelvassoApiLocalization::getTranslationById(double id) {
  for (auto& p : state().phrases) {
    // The first phrase with this id decides, even when it has no text in the current language.
    if (p.id != id) continue;
    auto t = p.texts.find(state().current);
    return t == p.texts.end() ? std::string() : t->second;
  }
  return {};
}

std::string TelvassoApiLocalization::getTranslationByWordId(const std::string& key) {
  return lookup(key, state().current).value_or(std::string());
}

std::string TelvassoApiLocalization::getTranslationByWordIdAndLanguage(const std::string& key,
                                                                       const std::string& language) {
  return lookup(key, language).value_or(key);
}

TelvassoApiMultilanguageWord TelvassoApiLocalization::getWordById(const std::string& key) {
  TelvassoApiMultilanguageWord word(key);
  static const char* order[] = {"ENG", "RUS", "UKR", "ESP", "PRT", "ITA", "DEU", "POL", "FRA"};
  // All or nothing: if one language has neither a dictionary text nor a table, the texts already
  // set are overwritten and all nine become the key.
  try {
    for (const char* l : order) word.text(l, getTranslationByWordIdAndLanguage(key, l));
  } catch (const std::exception&) {
    for (const char* l : order) word.text(l, key);
  }
  return word;
}

void TelvassoApiLocalization::addWord(const TelvassoApiMultilanguageWord& word) {
  auto& user = *state().user;
  for (const char* l : {"ENG", "UKR", "RUS", "ESP", "PRT", "ITA", "POL", "FRA", "DEU"}) {
    auto table = user.find(l);
    if (table == user.end()) throw std::out_of_range(std::string("no word table for the language ") + l);
    // Replaces an earlier word with the same id, but a dictionary text for that key still wins in
    // lookup().
    table->second[word.id()] = word.text(l);
  }
}

void TelvassoApiLocalization::iniExternalTranslation(std::shared_ptr<UserTexts> table) {
  // After a null table, any key without a dictionary text makes lookup() throw, and addWord()
  // throws at ENG.
  state().user = table ? std::move(table) : std::make_shared<UserTexts>();
}

std::shared_ptr<TelvassoApiLocalization::UserTexts> TelvassoApiLocalization::user_texts() { return state().user; }

}  // namespace api
