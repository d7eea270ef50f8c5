/*
 * Runs the main menu. Opening starts a staggered rise of the buttons, attaches the badge and hides
 * what the edition or the platform does not offer; later taps arrive in formAction as button names
 * and lead to another form or to the scores. Closing stops the tweens and disposes the badge.
 */
#include "forms/GameMainMenuForm.h"

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "forms/FormVisibility.h"
#include "forms/PortalNavigation.h"
#include "games/GameEngine.h"
#include "tandril/ScreenTweens.h"
#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/extensions/ZuvoTandrilGameCenterModule.h"

namespace forms {

bool GameMainMenuForm::kids() {
  return ZuvoTandrilGameFrameworkAddons::instance().game_type() == ZuvoTandrilGameFrameworkAddons::GAME_KIDS;
}

void GameMainMenuForm::formOpened() {
  rt::TweenEngine& tweens = tandril::screenTweens();
  const auto& buttons = formButtons();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    rt::Button& button = *buttons[i];
    // The laid-out y is read before the shift, because it is the value the tween must return to.
    double shownY = button.y();
    button.setY(shownY + RISE);
    // The delay grows by 5 per button before conversion: 20 for the first, 25 for the second, 30
    // for the third.
    auto delay = games::GameEngine::getNewFrames(20 + 5 * static_cast<std::uint32_t>(i));
    tweens.to(button, games::GameEngine::getNewFrames(30), {{"y", shownY}},
              rt::TweenOptions().delay(delay).ease("easeOutElastic"));
  }

  // Stays null when no button has this name; the badge is built and added either way.
  rt::ButtonPtr moreGames;
  for (const auto& b : buttons)
    if (b->name() == "moregames_btn") moreGames = b;
  _moreGamesBadge = std::make_shared<tandril::extensions::ZuvoTandrilMoreGamesNatificatorImage>(moreGames, 0.75, 0);
  formContainerAbove()->addChild(_moreGamesBadge);

  hideButton("twitter_btn");
  hideButton("facebook_btn");
  if (kids() || tandril::ZuvoTandrilGameFramework::instance().isAndroid(true)) hideButton("top_score_btn");
}

void GameMainMenuForm::hideButton(const std::string& name) { hideElement(getFormButtonByName(name)); }

void GameMainMenuForm::formAction(const std::string& value) {
  auto& framework = tandril::ZuvoTandrilGameFramework::instance();
  if (value == "play_btn") {
    framework.goToForm("select_level");
  } else if (value == "settings_btn") {
    framework.goToForm("settings");
  } else if (value == "top_score_btn") {
    // Repeats the condition that hides the button, so the action does nothing there even if it
    // arrives.
    if (kids() || framework.isAndroid(true)) return;
    if (framework.isIOs(true))
      ZuvoTandrilGameFrameworkAddons::instance().gamecenter().showLeaderBoard(
          games::GameEngine::instance().settings().SCORE);
    else
      navigateTo(TO_GAME_SCORE);
  }
}

void GameMainMenuForm::formClosed() {
  tandril::screenTweens().killAll();
  if (_moreGamesBadge) _moreGamesBadge->dispose();
}

}  // namespace forms
