#pragma once
// Level selection: the level items of the current pack, back to the main menu,
// and the leaderboard and medals (Game Center on iOS, the portal elsewhere).
// Where the visible area is too short for the grid of items (a wide window
// cropped at the top and bottom), the grid shrinks to fit it, again on every
// viewport change.
#include <memory>
#include <string>

#include "forms/GameSelectLevelEngine.h"
#include "runtime/core/Signal.h"
#include "runtime/display/Rectangle.h"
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
  void fitGrid();

  std::unique_ptr<GameSelectLevelEngine> _engine;
  rt::ListenerId _selectListener = 0;
  // The items' bounds in the game container, and where the container stands unscaled.
  rt::Rectangle _gridBounds;
  double _gridX = 0, _gridY = 0;
  rt::SlotId _viewPortSlot = 0;
};

}  // namespace forms
