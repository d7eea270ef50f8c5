/*
 * Keeps the current language, the selectable languages and the game's words in one state object,
 * and answers text lookups from it. Construction runs ini(), which hands the stored or the device
 * language to select(); that writes the outcome to the state and to the framework store. The
 * language setters also call announce() afterwards, so listeners run when the new language is
 * already in place. Lookups by word id try the built-in phrases before the game's words.
 */
#include "tandril/ZuvoTandrilGameFrameworkLocalisation.h"

#include "runtime/core/Runtime.h"
#include "runtime/platform/Platform.h"
#include "tandril/LanguageCodes.h"
#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/ZuvoTandrilGameFrameworkEvent.h"

namespace tandril {

namespace {

// The store key shared by select(), which writes it, and ini(), which reads it back.
constexpr const char* LANGUAGE = "language";

struct State {
  std::string language = ZuvoTandrilGameFrameworkLocalisation::ENG;
  std::vector<std::string> languages = {"ENG", "UKR", "RUS"};
  // Starts with an empty row for each code, so getWordById() finds the table complete before the
  // game has added a word.
  ZuvoTandrilGameFrameworkLocalisation::WordTable userTexts = [] {
    ZuvoTandrilGameFrameworkLocalisation::WordTable table;
    for (auto& code : languageCodes()) table[code];
    return table;
  }();
};

// Built on the first call, so it does not depend on the order in which statics of different source
// files are initialised.
State& state() {
  static State s;
  return s;
}

// In the Ukrainian texts of phrases 1, 2 and 4 the letter i is the Latin one.
const std::vector<Phrase>& phrases() {
  // The texts are matched to languages by position, so their order must be the same in each entry.
  // The numbers need not be consecutive: there is no 5, and getTranslationById(5) gives empty
  // text.
  static const std::vector<Phrase> list = {
      {1, "new-game-title",
       phraseTexts("New Games", "Новi iгри", "Новые Игры", "Nuevos Juegos", "Новые Игры", "Новые Игры", "Neue Spiele",
                   "Nouveaux Jeux")},
      {2, "new-game-body",
       phraseTexts("Hey guys! We've got new games.", "Агов, гравцi ! У нас з'явилися новi iгри",
                   "Хей Ребята! У нас появились новые игры", "¡He, chicos! Tenemos nuevos juegos",
                   "Хей Ребята! У нас появились новые игры", "Хей Ребята! У нас появились новые игры",
                   "Hallo, Spieler! Wir haben neue Spiele!", "Hé, les gars! Nous avons les nouveaux jeux")},
      {3, "new-version-title",
       phraseTexts("Game is Updated.", "Гра Поновилась", "Игра Обновилась", "El juego fue renovado", "Гра Обновилась",
                   "Игра Обновилась", "Das Spiel ist aktualisiert", "Le jeu s’est renouvelé")},
      {4, "new-version-body",
       phraseTexts("You have an old version of the game. We recommend you to update the game.",
                   "У вас попередня версiя гри. Рекомендуємо поновити гру.",
                   "У вас предыдущая версия игры. Рекомендуем обновить игру.",
                   "Tenéis la versión anterior del juego. Recomendamos renovarlo.",
                   "У вас предыдущая версия игры. Рекомендуем обновить игру.",
                   "У вас предыдущая версия игры. Рекомендуем обновить игру.",
                   "Sie haben eine alte Version des Spieles. Wir empfehlen ihnen das Spiel zu aktualisieren.",
                   "Vous aves la version précédente de jeu. Nous recommandons de le renouveler.")},
      {6, "Settings",
       phraseTexts("Settings", "Налаштування", "Настройки", "Ajustes", "Settings", "Settings", "Einstellungen",
                   "Configuration")},
  };
  return list;
}

// A code without an entry here, such as POL, makes getLanguageName() return empty text.
const std::map<std::string, std::string>& languageNames() {
  static const std::map<std::string, std::string> names = {
      {"ENG", "English"},   {"UKR", "Українська"}, {"RUS", "Русский"}, {"ESP", "Español"},
      {"PRT", "Português"}, {"ITA", "Italiano"},   {"DEU", "Deutsch"}, {"FRA", "Français"}};
  return names;
}

// The game word table's text, or empty (a missing text counts as a miss).
std::string userText(const std::string& id, const std::string& code) {
  // Uses find() and not operator[], because a lookup that inserted a row for an absent code would
  // change the completeness test in getWordById().
  auto& table = state().userTexts;
  auto lang = table.find(code);
  if (lang == table.end()) return {};
  auto word = lang->second.find(id);
  if (word == lang->second.end() || !word->second) return {};
  return *word->second;
}

}  // namespace

const std::vector<std::string>& ZuvoTandrilGameFrameworkLocalisation::codes() { return languageCodes(); }

// Nothing reached from the constructor may call instance() again, since re-entering the
// initialisation of a static is undefined. The first selection accordingly goes through select()
// without raising the change event.
ZuvoTandrilGameFrameworkLocalisation& ZuvoTandrilGameFrameworkLocalisation::instance() {
  static ZuvoTandrilGameFrameworkLocalisation localisation;
  return localisation;
}

ZuvoTandrilGameFrameworkLocalisation::ZuvoTandrilGameFrameworkLocalisation() { ini(); }

// A null name means that no particular language is asked for. The store receives the answer of
// selectLanguage(), not the name passed in.
void ZuvoTandrilGameFrameworkLocalisation::select(const std::string* name) {
  state().language = selectLanguage(state().languages, name);
  ZuvoTandrilGameFramework::instance().setLocalStore(LANGUAGE, state().language);
}

void ZuvoTandrilGameFrameworkLocalisation::ini() {
  rt::Record stored = ZuvoTandrilGameFramework::instance().getLocalStore(LANGUAGE);
  // A stored value of another type, or an empty string, counts as no choice and leads on to the
  // device language. A usable one still passes through select(), so it is checked against the
  // current list.
  if (stored.is_string() && !stored.get<std::string>().empty()) {
    std::string name = stored.get<std::string>();
    select(&name);
    return;
  }
  std::string device = deviceLanguage3Char(rt::Runtime::instance().platform().language());
  // An empty result means the device language has no known code, which select() expects as null.
  select(device.empty() ? nullptr : &device);
}

const std::string& ZuvoTandrilGameFrameworkLocalisation::language() const { return state().language; }

// The event is raised even if the selection leaves the language as it was.
void ZuvoTandrilGameFrameworkLocalisation::language(const std::string& name) {
  select(&name);
  announce(name);
}

// A separate overload, because nullptr would otherwise convert to std::string through a null
// character pointer, which is not allowed.
void ZuvoTandrilGameFrameworkLocalisation::language(std::nullptr_t) {
  select(nullptr);
  announce("null");
}

// Logs the requested name beside the language in force. The event is sent with its type alone, so
// listeners read the new language from language().
void ZuvoTandrilGameFrameworkLocalisation::announce(const std::string& name) {
  auto& framework = ZuvoTandrilGameFramework::instance();
  framework.log("LANGUAGE", name, state().language);
  framework.dispatchEventWith(ZuvoTandrilGameFrameworkEvent::FRAMEWORK_CHANGE_LANGUAGE);
}

const std::vector<std::string>& ZuvoTandrilGameFrameworkLocalisation::languages() const { return state().languages; }

// Only later selections use the new list: the current language is kept and no event is raised.
void ZuvoTandrilGameFrameworkLocalisation::languages(std::vector<std::string> list) {
  state().languages = std::move(list);
}

std::string ZuvoTandrilGameFrameworkLocalisation::language_2char() const {
  auto it = threeToTwo().find(state().language);
  return it == threeToTwo().end() ? std::string() : it->second;
}

std::string ZuvoTandrilGameFrameworkLocalisation::getLanguage3Char(const std::string& twoChar) const {
  auto it = twoToThree().find(twoChar);
  return it == twoToThree().end() ? std::string() : it->second;
}

std::string ZuvoTandrilGameFrameworkLocalisation::getLanguageName() const {
  auto it = languageNames().find(state().language);
  return it == languageNames().end() ? std::string() : it->second;
}

std::string ZuvoTandrilGameFrameworkLocalisation::getTranslationByWordId(const std::string& id) const {
  return getTranslationByWordIdAndLanguage(id, state().language);
}

// An empty text counts as a miss at both steps. For "new-game-title" and "ENG" the built-in list
// gives "New Games", so a game word with that id is not consulted; an id found in neither place
// comes back unchanged.
std::string ZuvoTandrilGameFrameworkLocalisation::getTranslationByWordIdAndLanguage(const std::string& id,
                                                                                    const std::string& code) const {
  std::string text = phraseText(phrases(), id, code);
  if (text.empty()) text = userText(id, code);
  return text.empty() ? id : text;
}

// Unlike the lookups by id, this one neither consults the game's words nor falls back to the key.
std::string ZuvoTandrilGameFrameworkLocalisation::getTranslationById(int number) const {
  return phraseText(phrases(), number, state().language);
}

ZuvoTandrilGameFrameworkMultilanguageWord ZuvoTandrilGameFrameworkLocalisation::getWordById(
    const std::string& id) const {
  ZuvoTandrilGameFrameworkMultilanguageWord word(id);
  // A word table that lacks one of the codes gives the id in every language.
  bool complete = true;
  // Tests only that each code has a row, not that the row holds this word. If one row is absent,
  // even a built-in phrase gives its id.
  for (auto& code : codes()) complete = complete && state().userTexts.count(code) != 0;
  for (auto& code : codes()) word.set(code, complete ? getTranslationByWordIdAndLanguage(id, code) : id);
  return word;
}

void ZuvoTandrilGameFrameworkLocalisation::addWord(const ZuvoTandrilGameFrameworkMultilanguageWord& word) {
  // Creates absent rows, so one call makes the table complete again for getWordById(). A language
  // the word lacks is stored as missing and replaces an earlier text.
  for (auto& code : codes()) state().userTexts[code][word.id()] = word.get(code);
}

// Replaces the whole table, including words from earlier addWord() calls, so it has to run before
// them if both are to be kept.
void ZuvoTandrilGameFrameworkLocalisation::iniExternalTranslation(WordTable table) {
  state().userTexts = std::move(table);
}

}  // namespace tandril
