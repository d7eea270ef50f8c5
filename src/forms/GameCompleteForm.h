#pragma once
// The screen after a won level: the stars won, the pulsing continue button,
// and the ways on, back and into the level again.
#include <string>

#include "forms/GameEndForm.h"

namespace forms {

class GameCompleteForm : public GameEndForm {
 public:
  // The stars of the screen parameters [stars], 0 when absent.
  int stars() const;

 protected:
  void formOpened() override;
  void formAction(const std::string& value) override;

 private:
  void showStars();
  void nextlevel();

  // True until continue has been pressed once.
  bool _b = true;
};

}  // namespace forms
