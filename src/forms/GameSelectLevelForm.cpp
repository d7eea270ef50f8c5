#include "forms/GameSelectLevelForm.h"

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "forms/PortalNavigation.h"
#include "games/GameEngine.h"
#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/extensions/ZuvoTandrilGameCenterModule.h"

namespace forms {

namespace {
tandril::ZuvoTandrilGameFramework& framework() { return tandril::ZuvoTandrilGameFramework::instance(); }
}  // namespace

void GameSelectLevelForm::formOpened() {
  _engine = std::make_unique<GameSelectLevelEngine>(gameContainer(), virtualTemplate());
  rt::LifeToken token = lifeToken();
  _selectListener = _engine->addEventListener(GameSelectLevelEngine::SELECT_LEVEL, [token](rt::Event&) {
    if (!token.expired()) framework().goToForm("level");
  });

  bool android = framework().isAndroid();
  for (const char* name : {"score_btn", "medals_btn"})
    if (auto button = getFormButtonByName(name)) button->setVisible(!android);
  for (const char* name : {"ios", "google", "update_btn"}) hideButton(name);
  for (const char* name : {"ads", "line"}) hideImage(name);
}

// The template's store and update buttons and its pictures "ads" and "line"
// are never shown here; only those the definition lists exist.
void GameSelectLevelForm::hideButton(const std::string& name) {
  for (auto& button : formButtons()) {
    if (button->name() != name) continue;
    button->setVisible(false);
    button->setTouchable(false);
  }
}

void GameSelectLevelForm::hideImage(const std::string& name) {
  for (auto& image : formSprites())
    if (image->name() == name) image->setVisible(false);
  for (auto& movie : formMovies())
    if (movie->name() == name) movie->setVisible(false);
}

void GameSelectLevelForm::formAction(const std::string& value) {
  auto& addons = ZuvoTandrilGameFrameworkAddons::instance();
  if (value == "back_btn") {
    framework().goToForm("main_menu");
  } else if (value == "score_btn") {
    if (framework().isIOs()) {
      auto* pack = games::GameEngine::instance().getCurrentPack();
      addons.gamecenter().showLeaderBoard(pack ? pack->ios_leaderboard() : std::string());
    } else {
      navigateToPortal(TO_GAME_SCORE);
    }
  } else if (value == "medals_btn") {
    if (framework().isIOs())
      addons.gamecenter().showAchievements();
    else
      navigateToPortal(TO_GAME_ACHIVMENTS);
  }
}

void GameSelectLevelForm::formClosed() {
  if (!_engine) return;
  _engine->removeEventListener(GameSelectLevelEngine::SELECT_LEVEL, _selectListener);
  _engine->dispose();
  _engine.reset();
}

}  // namespace forms
