#pragma once
// What the complete and lost screens share: the advert request with the music
// paused, the store badges, the pulsing button, and the actions of replay,
// back, more games and the two store badges.
#include <cstdint>
#include <string>

#include "tandril/forms/ZuvoTandrilGameFrameworkAbstractForm.h"

namespace forms {

class GameEndForm : public tandril::forms::ZuvoTandrilGameFrameworkAbstractForm {
 public:
  static bool kids();

 protected:
  // Full edition: silences the music and asks for an advert; the music comes
  // back on the module's first answer, whatever became of the screen.
  void requestInterstitial();
  // In the installed application the store badges are hidden.
  void hideStoreBadges();
  // Pivot at the button's centre (whole pixels) without moving it.
  static void centrePivot(rt::DisplayObject& button);
  // Squash and spring back, again every `period` frames while the screen is open.
  void startBoomButton(const rt::ButtonPtr& button, std::uint32_t period);

  void formAction(const std::string& value) override;
  void formClosed() override;

 private:
  void moreGames();
  void storeBadge(const char* linkConstant, const std::string& fallbackUrl);
};

// Rounded to the nearest whole number, halves up.
double roundHalfUp(double value);

}  // namespace forms
