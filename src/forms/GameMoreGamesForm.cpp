/*
 * Hosts a ready-made more-games view inside a form. Opening obtains the view and listens for its
 * close event, which closes the form; closing disposes the view.
 */
#include "forms/GameMoreGamesForm.h"

#include <exception>

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "tandril/ZuvoTandrilGameFramework.h"

namespace forms {

using tandril::extensions::ZuvoTandrilMoreGamesSprite;

GameMoreGamesForm::GameMoreGamesForm() { tandril::ZuvoTandrilGameFramework::instance().trackEvent("form_more_games"); }

void GameMoreGamesForm::formOpened() {
  _spMoreGame = ZuvoTandrilGameFrameworkAddons::instance().getMoreGamesForm(true);
  // Without a view the form stays open and empty, and formClosed has nothing to dispose.
  if (!_spMoreGame) return;
  try {
    gameContainer()->addChild(_spMoreGame);
  } catch (const std::exception&) {
    // The view is shown where it can be; the screen opens all the same.
  }
  rt::LifeToken token = lifeToken();
  _closeListener =
      _spMoreGame->addEventListener(ZuvoTandrilMoreGamesSprite::CLOSE_MORE_GAMES_FORM, [this, token](rt::Event&) {
        // The token is tested before this is used, so an event arriving after the form's life has
        // ended is ignored.
        if (!token.expired()) handlerClose();
      });
}

void GameMoreGamesForm::handlerClose() {
  _spMoreGame->removeEventListener(ZuvoTandrilMoreGamesSprite::CLOSE_MORE_GAMES_FORM, _closeListener);
  close();
}

void GameMoreGamesForm::formClosed() {
  if (_spMoreGame) _spMoreGame->dispose();
}

}  // namespace forms
