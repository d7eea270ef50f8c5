/*
 * Connects the level items to navigation and keeps their grid inside the visible area. Opening
 * creates the engine, measures the unscaled grid once and fits it; each viewport change fits it
 * again from those stored measurements. A level choice arrives as an engine event, while the
 * form's own buttons arrive in formAction. Closing disconnects the viewport slot before the engine
 * goes.
 */
#include "forms/GameSelectLevelForm.h"

#include <algorithm>

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "forms/PortalNavigation.h"
#include "games/GameEngine.h"
#include "runtime/render/Renderer.h"
#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/extensions/ZuvoTandrilGameCenterModule.h"

namespace forms {

namespace {
tandril::ZuvoTandrilGameFramework& framework() { return tandril::ZuvoTandrilGameFramework::instance(); }
// The grid keeps this far from the visible edges when it has to shrink.
constexpr double GRID_MARGIN = 10;
}  // namespace

void GameSelectLevelForm::formOpened() {
  _engine = std::make_unique<GameSelectLevelEngine>(gameContainer(), virtualTemplate());
  rt::LifeToken token = lifeToken();
  // The engine has stored the chosen level by the time this runs, so the level form can be opened
  // straight away.
  _selectListener = _engine->addEventListener(GameSelectLevelEngine::SELECT_LEVEL, [token](rt::Event&) {
    if (!token.expired()) framework().goToForm("level");
  });

  bool android = framework().isAndroid();
  for (const char* name : {"score_btn", "medals_btn"})
    if (auto button = getFormButtonByName(name)) button->setVisible(!android);
  for (const char* name : {"ios", "google", "update_btn"}) hideButton(name);
  for (const char* name : {"ads", "line"}) hideImage(name);

  const auto& grid = gameContainer();
  // Measured in the container's own coordinates, after the engine has added the items and before
  // any scaling. Later fits start from these values, so repeated viewport changes do not add up.
  _gridBounds = grid->getBounds(grid.get());
  _gridX = grid->x();
  _gridY = grid->y();
  fitGrid();
  if (rt::Renderer* renderer = framework().tandril())
    _viewPortSlot = renderer->viewPortChanged().add([this, token] {
      if (!token.expired() && _engine) fitGrid();
    });
}

void GameSelectLevelForm::fitGrid() {
  auto& addons = ZuvoTandrilGameFrameworkAddons::instance();
  const auto& grid = gameContainer();
  double top = addons.top(), bottom = addons.bottom(), left = addons.left(), right = addons.right();
  const rt::Rectangle& g = _gridBounds;
  // The bounds are moved by the unscaled position to compare them with the visible edges. The
  // margin plays no part here: a grid that just touches an edge still counts as fitting.
  bool fits = g.y + _gridY >= top && g.y + g.height + _gridY <= bottom && g.x + _gridX >= left &&
              g.x + g.width + _gridX <= right;
  // A grid that fits goes back to its original place, which undoes an earlier shrink. An empty
  // grid takes this path too, which keeps the divisions below away from zero.
  if (fits || g.width <= 0 || g.height <= 0) {
    grid->setScale(1);
    grid->setPosition(_gridX, _gridY);
    return;
  }
  // The tighter direction decides, and 1 is the upper limit. A 600 by 500 grid in an 800 by 400
  // area gives 380 / 500 = 0.76 for the height and 780 / 600 = 1.3 for the width, so the scale is
  // 0.76.
  double scale = std::min({1.0, (bottom - top - 2 * GRID_MARGIN) / g.height, (right - left - 2 * GRID_MARGIN) / g.width});
  grid->setScale(scale);
  // Puts the centre of the scaled bounds on the centre of the visible area. In the same example,
  // with both origins at 0, x is 400 - 0.76 * 300 = 172, leaving 172 on either side.
  grid->setPosition((left + right) / 2 - scale * (g.x + g.width / 2), (top + bottom) / 2 - scale * (g.y + g.height / 2));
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
  // Removed first, so that no viewport change can ask for a fit while the engine is being taken
  // down.
  if (rt::Renderer* renderer = framework().tandril()) renderer->viewPortChanged().remove(_viewPortSlot);
  if (!_engine) return;
  _engine->removeEventListener(GameSelectLevelEngine::SELECT_LEVEL, _selectListener);
  _engine->dispose();
  _engine.reset();
}

}  // namespace forms
