#pragma once
// The more-games screen: shows the platform layer's more-games view and closes
// when the view asks to.
#include "tandril/extensions/ZuvoTandrilMoreGamesSprite.h"
#include "tandril/forms/ZuvoTandrilGameFrameworkAbstractForm.h"

namespace forms {

class GameMoreGamesForm : public tandril::forms::ZuvoTandrilGameFrameworkAbstractForm {
 public:
  // Reports "form_more_games" before the screen is built.
  GameMoreGamesForm();

  const tandril::extensions::MoreGamesSpritePtr& moreGames() const { return _spMoreGame; }

 protected:
  void formOpened() override;
  void formClosed() override;

 private:
  void handlerClose();

  tandril::extensions::MoreGamesSpritePtr _spMoreGame;
  rt::ListenerId _closeListener = 0;
};

}  // namespace forms
