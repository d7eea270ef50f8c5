/*
 * Finds short texts by word id or by number, first in a built-in phrase list and, for word ids,
 * then in a replaceable table of user texts. One shared state holds the selected language, the
 * languages to choose from and the user table. `ini` turns the device language into a three-letter
 * code and passes it to the language setter, which hands the current list to the selection. A list
 * of the caller's own must therefore be set before `ini` or the setter runs, or it has no part in
 * the choice.
 */
#include "ZuvoTandrilGameFrameworkAddonsLocalisation.h"

#include "runtime/core/Runtime.h"
#include "runtime/platform/Platform.h"
#include "tandril/LanguageCodes.h"

namespace {

using tandril::Phrase;

struct State {
  // In force until `ini` or the language setter runs, so lookups made earlier already have a
  // language to use.
  std::string language = "ENG";
  std::vector<std::string> languages = {"ENG", "ESP", "UKR", "RUS", "DEU", "FRA"};
  // Keyed by language first and word id second, the order in which `userText` searches it; empty
  // until `iniExternalTranslation` is called.
  ZuvoTandrilGameFrameworkAddonsLocalisation::WordTable userTexts;
};

// Built on the first call, so code that runs during static initialisation also finds it complete;
// later calls return the same object.
State& state() {
  static State s;
  return s;
}

// A row can be reached by its number or by its text id, so changing either breaks the callers that
// use it. Within a row, only the position of a text ties it to a language, so a new row must keep
// the order of the eight arguments.
const std::vector<Phrase>& phrases() {
  static const std::vector<Phrase> list = {
      {1, "new-game-title",
       tandril::phraseTexts("New Games", "Нові Ігри", "Новые Игры", "Nuevos Juegos", "Новые Игры", "Новые Игры",
                            "Neue Spiele", "Nouveaux Jeux")},
      {2, "new-game-body",
       tandril::phraseTexts("Hey guys! We've got new games.", "Агов, гравці ! У нас з'явилися нові ігри",
                            "Хей Ребята! У нас появились новые игры", "¡He, chicos! Tenemos nuevos juegos",
                            "Хей Ребята! У нас появились новые игры", "Хей Ребята! У нас появились новые игры",
                            "Hallo, Spieler! Wir haben neue Spiele!", "Hé, les gars! Nous avons les nouveaux jeux")},
      {3, "new-version-title",
       tandril::phraseTexts("Game is Updated.", "Гра Поновилась", "Игра Обновилась", "El juego fue renovado",
                            "Гра Обновилась", "Игра Обновилась", "Das Spiel ist aktualisiert",
                            "Le jeu s’est renouvelé")},
      {4, "new-version-body",
       tandril::phraseTexts("You have an old version of the game. We recommend you to update the game.",
                            "У вас попередня версія гри. Рекомендуємо поновити гру.",
                            "У вас предыдущая версия игры. Рекомендуем обновить игру.",
                            "Tenéis la versión anterior del juego. Recomendamos renovarlo.",
                            "У вас предыдущая версия игры. Рекомендуем обновить игру.",
                            "У вас предыдущая версия игры. Рекомендуем обновить игру.",
                            "Sie haben eine alte Version des Spieles. Wir empfehlen ihnen das Spiel zu aktualisieren.",
                            "Vous aves la version précédente de jeu. Nous recommandons de le renouveler.")},
      {5, "ratebox-title",
       tandril::phraseTexts("Game Rating", "Оцінка гри", "Оценка Игры", "Valoración del juego", "Game Rating",
                            "Game Rating", "Rating des Spiels", "Appréciation du jeu")},
      {6, "ratebox-message",
       tandril::phraseTexts("Like this game? Please rate it with 5 stars :)",
                            "Якщо тобі сподобалась гра, оціни її на 5 зірочок, будь ласка :)",
                            "Если тебе понравилась игра, пожалуйста оцени игру на 5 звезд :)",
                            "Si el juego te ha gustado, valóralo con 5 estrellas- por favor :)",
                            "Like this game? Please rate it with 5 stars :)",
                            "Like this game? Please rate it with 5 stars :)",
                            "Wenn du dieses Spiel gern hattest, bitte bewerte es mit 5 Sternen :)",
                            "Si tu as aimé le jeu, évalue le avec 5 étoiles, s’il te plait :)")},
      {7, "ratebox-rate-now",
       tandril::phraseTexts("Rate Now", "Оцінити зараз", "Оценить сейчас", "Valorar ahora", "Rate Now", "Rate Now",
                            "Jetzt bewerten", "Evaluer maintenant")},
      {8, "ratebox-not-now",
       tandril::phraseTexts("Not now", "Не зараз", "Позже", "Luego", "Not now", "Not now", "Später", "Plus tard")},
      {9, "ratebox-dont-ask-again",
       tandril::phraseTexts("Don't Ask Again", "Більше не запитувати", "Не спрашивать больше", "No preguntar mas",
                            "Don't Ask Again", "Don't Ask Again", "Nicht mehr fragen", "Ne demander plus")},
      {10, "default", tandril::phraseTexts("", "", "", "", "", "", "", "")},
  };
  return list;
}

// Searches with `find` rather than `[]`, so a miss adds no empty entry to the table. An unknown
// language and an unknown id both give an empty text.
std::string userText(const std::string& id, const std::string& language) {
  auto& table = state().userTexts;
  auto lang = table.find(language);
  if (lang == table.end()) return {};
  auto word = lang->second.find(id);
  return word == lang->second.end() ? std::string() : word->second;
}

// The phrase list wins: a user text under the same id is used only when the list gives an empty
// text. Emptiness is the sign of a miss, so an empty user text cannot be told from an absent one.
std::string lookup(const std::string& id, const std::string& language) {
  std::string text = tandril::phraseText(phrases(), id, language);
  if (text.empty()) text = userText(id, language);
  return text;
}

}  // namespace

// The device is asked only during this call, and the result replaces any language selected
// earlier.
void ZuvoTandrilGameFrameworkAddonsLocalisation::ini() {
  std::string three = tandril::deviceLanguage3Char(rt::Runtime::instance().platform().language());
  language(three);
}

const std::string& ZuvoTandrilGameFrameworkAddonsLocalisation::language() { return state().language; }

// What is stored is the result of the selection, not `name` itself, so read `language()` back to
// learn which language is in force.
void ZuvoTandrilGameFrameworkAddonsLocalisation::language(const std::string& name) {
  state().language = tandril::selectLanguage(state().languages, name.empty() ? nullptr : &name);
}

const std::vector<std::string>& ZuvoTandrilGameFrameworkAddonsLocalisation::languages() { return state().languages; }

// Replaces the list without choosing again: the current language stays, even if the new list lacks
// it, until the setter or `ini` next runs.
void ZuvoTandrilGameFrameworkAddonsLocalisation::languages(std::vector<std::string> list) {
  state().languages = std::move(list);
}

std::string ZuvoTandrilGameFrameworkAddonsLocalisation::getLanguage3Char(const std::string& twoChar) {
  auto it = tandril::twoToThree().find(twoChar);
  return it == tandril::twoToThree().end() ? std::string() : it->second;
}

std::string ZuvoTandrilGameFrameworkAddonsLocalisation::getTranslationByWordId(const std::string& id) {
  return lookup(id, state().language);
}

// The given language serves this one lookup and the selected one is left alone. A text that is
// found but empty also gives the id.
std::string ZuvoTandrilGameFrameworkAddonsLocalisation::getTranslationByWordIdAndLanguage(const std::string& id,
                                                                                          const std::string& language) {
  std::string text = lookup(id, language);
  return text.empty() ? id : text;
}

// Searches the phrase list only, since user texts have no numbers: 5 stands for the
// `ratebox-title` row, and a miss does not go on to the user table.
std::string ZuvoTandrilGameFrameworkAddonsLocalisation::getTranslationById(int number) {
  return tandril::phraseText(phrases(), number, state().language);
}

// The whole table is replaced, not merged, so a table holding one language drops the user texts of
// the others.
void ZuvoTandrilGameFrameworkAddonsLocalisation::iniExternalTranslation(WordTable table) {
  state().userTexts = std::move(table);
}
