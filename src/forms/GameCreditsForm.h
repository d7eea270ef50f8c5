#pragma once
// The credits screen: back to the main menu; in the full edition the three
// platform buttons open their web pages. Its texts are translated (the
// screen adds their words), outlined so that white reads on the sky, and the
// platform cards show their names at one size.
#include "forms/ButtonCaptions.h"
#include "tandril/forms/ZuvoTandrilGameFrameworkAbstractForm.h"

namespace forms {

class GameCreditsForm : public tandril::forms::ZuvoTandrilGameFrameworkAbstractForm {
 public:
  // The band of a platform card that its name is written into.
  static constexpr rt::Rectangle CAPTION_BOX{16, 82, 168, 30};

  GameCreditsForm();

 protected:
  void formOpened() override;
  void formAction(const std::string& value) override;
};

}  // namespace forms
