/*
 * Supplies the steps that the end screens call from their own formOpened, and the button actions
 * they fall back on. Work that finishes later, such as the advert's answer and the next pulse,
 * runs in callbacks that must cope with a screen already closed. The pulse therefore checks life
 * tokens and a weak pointer, while the advert callback uses nothing of the form. Tweens run on the
 * shared screen engine and are stopped when the form closes.
 */
#include "forms/GameEndForm.h"

#include <cmath>
#include <memory>

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "forms/FormVisibility.h"
#include "forms/PortalNavigation.h"
#include "games/GameEngine.h"
#include "tandril/ScreenTweens.h"
#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/extensions/ZuvoTandrilInterstitialModule.h"
#include "tandril/media/ZuvoTandrilGameFrameworkMusic.h"

namespace forms {

using games::GameEngine;
using tandril::ZuvoTandrilGameFramework;

// 2.5 gives 3 and -2.5 gives -2, unlike std::round, which takes halves away from zero.
double roundHalfUp(double value) { return std::floor(value + 0.5); }

bool GameEndForm::kids() {
  return ZuvoTandrilGameFrameworkAddons::instance().game_type() == ZuvoTandrilGameFrameworkAddons::GAME_KIDS;
}

void GameEndForm::requestInterstitial() {
  if (kids()) return;
  auto& music = ZuvoTandrilGameFramework::instance().music();
  music.activate(false);
  // Shared with the callback, because it must outlive this call. The flag lets only the first
  // answer turn the music on, so a later one can't restart music that was switched off since.
  auto answered = std::make_shared<bool>(false);
  ZuvoTandrilGameFrameworkAddons::instance().interstitial().showInterstitial([answered](bool) {
    if (*answered) return;
    *answered = true;
    ZuvoTandrilGameFramework::instance().music().activate(true);
  });
}

void GameEndForm::hideStoreBadges() {
  if (!ZuvoTandrilGameFramework::instance().isNool()) return;
  hideElement(getFormButtonByName("ios"));
  hideElement(getFormButtonByName("google"));
}

void GameEndForm::centrePivot(rt::DisplayObject& button) {
  // Shifting the position by the pivot keeps the picture in place at scale 1: a button 101 wide at
  // x 20 gets pivot 50 and x 70. A second call would shift it again.
  double px = std::floor(button.width() / 2);
  double py = std::floor(button.height() / 2);
  button.setPivotX(px);
  button.setPivotY(py);
  button.setX(button.x() + px);
  button.setY(button.y() + py);
}

void GameEndForm::startBoomButton(const rt::ButtonPtr& button, std::uint32_t period) {
  if (!button || isFormDisposed()) return;
  rt::TweenEngine& tweens = tandril::screenTweens();
  rt::LifeToken owner = button->lifeToken();
  // The button as owner ties the tweens to its life, so they don't outlast it.
  tweens.to(*button, GameEngine::getNewFrames(5), {{"scaleX", 0.7}, {"scaleY", 0.6}},
            rt::TweenOptions().ease("easeOutSine").owner(owner));
  // Counted from the start of the squash, which is still by then.
  rt::TweenOptions spring = rt::TweenOptions().delay(GameEngine::getNewFrames(10)).ease("easeOutElastic").owner(owner);
  // Before frame conversion, the squash ends at 5, the springs start at 10 and end at 50 for the
  // height and 40 for the width. The period must be longer than that, as the 150 of
  // GameCompleteForm is, or two pulses would overlap.
  tweens.to(*button, GameEngine::getNewFrames(40), {{"scaleY", 1.0}}, spring);
  tweens.to(*button, GameEngine::getNewFrames(30), {{"scaleX", 1.0}}, spring);

  rt::LifeToken token = lifeToken();
  // Weak, so that a waiting pulse doesn't keep a removed button alive.
  std::weak_ptr<rt::Button> weak = button;
  ZuvoTandrilGameFramework::instance().delay(
      [this, token, weak, period] {
        // The token is tested before any member is touched, since the form may be gone. Each round
        // schedules the next, so returning here ends the pulse for good.
        if (token.expired() || isFormDisposed()) return;
        if (auto target = weak.lock(); target && !target->disposed()) startBoomButton(target, period);
      },
      period, token);
}

void GameEndForm::formAction(const std::string& value) {
  auto& framework = ZuvoTandrilGameFramework::instance();
  const games::ShellSettings& settings = GameEngine::instance().settings();
  if (value == "replay_btn")
    framework.goToForm("level", rt::Record::array({true}));
  else if (value == "back_btn")
    framework.goToForm("select_level");
  else if (value == "more_games_btn")
    moreGames();
  else if (value == "ios")
    storeBadge(TO_STORE_GAME_APPLE, settings.FULL_IOS_APP_URL);
  else if (value == "google")
    storeBadge(TO_STORE_GAME_ANDROID, settings.FULL_AND_APP_URL);
}

void GameEndForm::moreGames() {
  auto& framework = ZuvoTandrilGameFramework::instance();
  if (framework.isNool()) {
    const games::ShellSettings& settings = GameEngine::instance().settings();
    ZuvoTandrilGameFrameworkAddons::instance().getUrl(framework.isAndroid(true) ? settings.ANDROID_STORE_URL
                                                                                 : settings.IOS_STORE_URL);
    return;
  }
  navigateTo(TO_PORTAL_BY_MORE_GAMES);
}

void GameEndForm::storeBadge(const char* linkConstant, const std::string& fallbackUrl) {
  // The address from the settings is used only when the link constant led nowhere.
  if (!navigateTo(linkConstant)) ZuvoTandrilGameFrameworkAddons::instance().getUrl(fallbackUrl);
}

// Stops every tween of the shared engine, not just the pulse. A derived screen that overrides this
// must still call it.
void GameEndForm::formClosed() { tandril::screenTweens().killAll(); }

}  // namespace forms
