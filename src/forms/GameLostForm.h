#pragma once
// The screen after a lost level: the pulsing replay button and the way back.
#include "forms/GameEndForm.h"

namespace forms {

class GameLostForm : public GameEndForm {
 protected:
  void formOpened() override;
};

}  // namespace forms
