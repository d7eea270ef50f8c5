#pragma once
// Level selection: the level items of the current pack, back to the main menu,
// and the leaderboard and medals (Game Center on iOS, the portal elsewhere).
#include <memory>
#include <string>

#include "forms/GameSelectLevelEngine.h"
#include "tandril/forms/ZuvoTandrilGameFrameworkAbstractForm.h"

namespace forms {

class GameSelectLevelForm : public tandril::forms::ZuvoTandrilGameFrameworkAbstractForm {
 public:
  const std::unique_ptr<GameSelectLevelEngine>& levelEngine() const { return _engine; }

 protected:
  void formOpened() override;
  void formAction(const std::string& value) override;
  void formClosed() override;

 private:
  void hideButton(const std::string& name);
  void hideImage(const std::string& name);

  std::unique_ptr<GameSelectLevelEngine> _engine;
  rt::ListenerId _selectListener = 0;
};

}  // namespace forms
