#pragma once
// The outro: the bear's farewell; continue leads back to the main menu.
#include "tandril/forms/ZuvoTandrilGameFrameworkAbstractForm.h"

namespace forms {

class GameOutroForm : public tandril::forms::ZuvoTandrilGameFrameworkAbstractForm {
 protected:
  void formAction(const std::string& value) override;
};

}  // namespace forms
