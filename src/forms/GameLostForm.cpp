/*
 * Sets up the lost-level screen when it opens. The replay button is centred on its pivot and set
 * pulsing, the children's edition hides the more-games button and moves the other two, and a sound
 * plays last.
 */
#include "forms/GameLostForm.h"

#include "forms/FormVisibility.h"
#include "games/GameEngine.h"
#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/depositary/ZuvoTandrilGameFrameworkDepositaryManager.h"
#include "tandril/media/ZuvoTandrilGameFrameworkSound.h"

namespace forms {

using games::GameEngine;
using tandril::ZuvoTandrilGameFramework;

void GameLostForm::formOpened() {
  requestInterstitial();
  hideStoreBadges();

  rt::ButtonPtr replay = getFormButtonByName("replay_btn");
  if (replay) {
    centrePivot(*replay);
    startBoomButton(replay, GameEngine::getNewFrames(250));
  }

  if (kids()) {
    hideElement(getFormButtonByName("more_games_btn"));
    rt::ButtonPtr back = getFormButtonByName("back_btn");
    // Both buttons move by the same d, so their spacing stays: back at 100 and replay at 300 give
    // d = 100 - 20 = 80, hence 180 and 380.
    if (back && replay) {
      // The replay button's x is its centre by now.
      double d = roundHalfUp((replay->x() - back->x()) / 2) - 20;
      back->setX(back->x() + d);
      replay->setX(replay->x() + d);
    }
  }

  auto& framework = ZuvoTandrilGameFramework::instance();
  framework.sound().play(framework.depositary().getMedia("depositary_media", "AssetsMedia16"));
}

}  // namespace forms
