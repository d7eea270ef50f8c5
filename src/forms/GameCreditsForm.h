#pragma once
// The credits screen: back to the main menu; in the full edition the three
// platform buttons open their web pages.
#include "tandril/forms/ZuvoTandrilGameFrameworkAbstractForm.h"

namespace forms {

class GameCreditsForm : public tandril::forms::ZuvoTandrilGameFrameworkAbstractForm {
 protected:
  void formAction(const std::string& value) override;
};

}  // namespace forms
