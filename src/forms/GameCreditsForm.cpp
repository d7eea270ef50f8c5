#include "forms/GameCreditsForm.h"

#include "GameSettings.h"
#include "ZuvoTandrilGameFrameworkAddons.h"
#include "tandril/ZuvoTandrilGameFramework.h"

namespace forms {

namespace {

// The address of a platform button from the settings' "credits_links"; empty when absent.
std::string creditsLink(const std::string& button) {
  const rt::Record& settings = GameSettings::all();
  auto links = settings.find("credits_links");
  if (links == settings.end() || !links->is_object()) return {};
  auto url = links->find(button);
  return url != links->end() && url->is_string() ? url->get<std::string>() : std::string();
}

}  // namespace

void GameCreditsForm::formAction(const std::string& value) {
  auto& addons = ZuvoTandrilGameFrameworkAddons::instance();
  if (value == "back_btn") {
    tandril::ZuvoTandrilGameFramework::instance().goToForm("main_menu");
    return;
  }
  if (value != "nool" && value != "tandril" && value != "dynor") return;
  if (addons.game_type() != ZuvoTandrilGameFrameworkAddons::GAME_FULL) return;
  std::string url = creditsLink(value);
  if (url.empty()) {
    tandril::ZuvoTandrilGameFramework::instance().log("Error: no address for the credits button '" + value + "'");
    return;
  }
  addons.getUrl(url);
}

}  // namespace forms
