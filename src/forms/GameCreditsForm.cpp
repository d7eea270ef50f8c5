/*
 * Registers the translations of the credits texts, fits the platform captions and answers the
 * buttons. The constructor fills the localisation before the template is built, and formOpened
 * then works on the finished fields and buttons. A platform press looks its address up in the game
 * settings by the button's name, so the names in formOpened, formAction and the settings must
 * agree.
 */
#include "forms/GameCreditsForm.h"

#include "GameSettings.h"
#include "ZuvoTandrilGameFrameworkAddons.h"
#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/ZuvoTandrilGameFrameworkLocalisation.h"

namespace forms {

namespace {

// The credits texts of the screen's template (their word ids) in the selectable languages.
struct CreditsWord {
  // Serves both as the lookup key and as the English text, so a changed character, even a \r,
  // changes both.
  const char* id;
  const char* rus;
  const char* ukr;
};
const CreditsWord kWords[] = {
    {"Made with care by\rthe Pogglewood team", "С любовью сделано\rкомандой Pogglewood",
     "З любов\u2019ю зроблено\rкомандою Pogglewood"},
    {"Built with SDL2, SDL2_image, SDL2_mixer,\rSDL2_ttf, Box2D, pugixml, JSON for Modern C++,\r"
     "zlib, libcurl, stb, librsvg, cairo and the Comfortaa font",
     "Сделано на SDL2, SDL2_image, SDL2_mixer,\rSDL2_ttf, Box2D, pugixml, JSON for Modern C++,\r"
     "zlib, libcurl, stb, librsvg, cairo и шрифте Comfortaa",
     "Зроблено на SDL2, SDL2_image, SDL2_mixer,\rSDL2_ttf, Box2D, pugixml, JSON for Modern C++,\r"
     "zlib, libcurl, stb, librsvg, cairo та шрифті Comfortaa"},
};

// The address of a platform button from the settings' "credits_links"; empty when absent.
std::string creditsLink(const std::string& button) {
  // Each step down is checked, so a missing section, a missing button or a value that is not a
  // string gives an empty address instead of an exception.
  const rt::Record& settings = GameSettings::all();
  auto links = settings.find("credits_links");
  if (links == settings.end() || !links->is_object()) return {};
  auto url = links->find(button);
  return url != links->end() && url->is_string() ? url->get<std::string>() : std::string();
}

}  // namespace

GameCreditsForm::GameCreditsForm() {
  // Before the screen is built: its texts take their translations as they are made.
  using Localisation = tandril::ZuvoTandrilGameFrameworkLocalisation;
  auto& localisation = tandril::ZuvoTandrilGameFramework::instance().localisation();
  for (const CreditsWord& w : kWords) {
    tandril::ZuvoTandrilGameFrameworkMultilanguageWord word(w.id);
    word.set(Localisation::ENG, w.id);
    word.set(Localisation::RUS, w.rus);
    word.set(Localisation::UKR, w.ukr);
    localisation.addWord(word);
  }
}

void GameCreditsForm::formOpened() {
  // Outlines the text fields only; the card captions get the filters of the style below, which
  // stay empty.
  for (const auto& field : formTextFields()) field->setFilters({captionOutline()});
  CaptionStyle cards;
  cards.box = CAPTION_BOX;
  std::vector<rt::ButtonPtr> group;
  for (const char* name : {"nool", "tandril", "dynor"})
    if (auto button = getFormButtonByName(name)) {
      group.push_back(button);
      // Read before fitCaptions overwrites it. The last button found sets the starting size for
      // all three.
      cards.size = button->fontSize();
    }
  // With none of the buttons in the template the group is empty and nothing changes.
  fitCaptions(group, cards);
}

void GameCreditsForm::formAction(const std::string& value) {
  auto& addons = ZuvoTandrilGameFrameworkAddons::instance();
  if (value == "back_btn") {
    tandril::ZuvoTandrilGameFramework::instance().goToForm("main_menu");
    return;
  }
  if (value != "nool" && value != "tandril" && value != "dynor") return;
  // Other editions ignore the platform buttons, so no web page opens from them.
  if (addons.game_type() != ZuvoTandrilGameFrameworkAddons::GAME_FULL) return;
  std::string url = creditsLink(value);
  // The press then only leaves a log line that names the button, and the screen stays as it is.
  if (url.empty()) {
    tandril::ZuvoTandrilGameFramework::instance().log("Error: no address for the credits button '" + value + "'");
    return;
  }
  addons.getUrl(url);
}

}  // namespace forms
