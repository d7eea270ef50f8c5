/*
 * Sets up the won screen when it opens and decides where continue leads. Opening runs the shared
 * steps of GameEndForm first, then shows the stars and starts the pulse, and last rearranges the
 * row of buttons for the kids edition. Presses arrive in formAction, which keeps continue for
 * itself and hands the rest to the base class.
 */
#include "forms/GameCompleteForm.h"

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "forms/FormVisibility.h"
#include "games/GameEngine.h"
#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/depositary/ZuvoTandrilGameFrameworkDepositaryManager.h"
#include "tandril/extensions/ZuvoTandrilRateBoxModule2.h"
#include "tandril/media/ZuvoTandrilGameFrameworkSound.h"

namespace forms {

using games::GameEngine;
using tandril::ZuvoTandrilGameFramework;

int GameCompleteForm::stars() const {
  const rt::Record& params = formParams();
  if (params.is_array() && !params.empty() && params[0].is_number()) return params[0].get<int>();
  return 0;
}

void GameCompleteForm::formOpened() {
  requestInterstitial();
  hideStoreBadges();
  showStars();

  rt::ButtonPtr next = getFormButtonByName("continue_btn");
  if (next) {
    // The pulse scales around the pivot, so this comes first; otherwise the button would shrink
    // towards its corner.
    centrePivot(*next);
    startBoomButton(next, GameEngine::getNewFrames(150));
  }

  if (kids()) {
    hideElement(getFormButtonByName("more_games_btn"));
    rt::ButtonPtr back = getFormButtonByName("back_btn");
    rt::ButtonPtr replay = getFormButtonByName("replay_btn");
    if (back && replay) {
      // Half the gap between back and replay: at x 100 and 201 it is 50.5, rounded to 51, so they
      // move to 151 and 252 while continue moves 51 left.
      double d = roundHalfUp((replay->x() - back->x()) / 2);
      back->setX(back->x() + d);
      replay->setX(replay->x() + d);
      if (next) next->setX(next->x() - d);
    }
  }

  auto& framework = ZuvoTandrilGameFramework::instance();
  framework.sound().play(framework.depositary().getMedia("depositary_media", "AssetsMedia24"), "", 0, 0.5);
}

void GameCompleteForm::showStars() {
  int won = stars();
  for (int n = 1; n <= 3; ++n) {
    rt::MovieClipPtr star = getFormMovieByName("star" + std::to_string(n));
    if (!star) continue;
    // With two stars won, stars 1 and 2 play once from frame 2 and star 3 rests on frame 0.
    if (won >= n) {
      star->setCurrentFrame(2);
      star->setLoop(false);
      star->play();
    } else {
      star->setCurrentFrame(0);
      star->stop();
    }
  }
}

void GameCompleteForm::formAction(const std::string& value) {
  if (value == "continue_btn") {
    // A second press while the screen changes would raise the current level again, so it is
    // swallowed here.
    if (!_b) return;
    _b = false;
    nextlevel();
    return;
  }
  GameEndForm::formAction(value);
}

void GameCompleteForm::nextlevel() {
  auto& engine = GameEngine::instance();
  auto& framework = ZuvoTandrilGameFramework::instance();
  std::uint32_t next = engine.current_level() + 1;
  const games::structure::PackStructure* pack = engine.getCurrentPack();
  // Levels count from 0: in a pack of 20, level 18 leads on to 19, while after 19 the pack is
  // finished and the choice falls to the branches below.
  if (pack && next < pack->levels().size()) {
    engine.current_level(next);
    framework.goToForm("level");
  } else if (engine.current_pack() + 1 >= engine.packs().size()) {
    framework.goToForm("outro");
  } else {
    ZuvoTandrilGameFrameworkAddons::instance().ratebox().rate();
    framework.goToForm("select_level");
  }
}

}  // namespace forms
