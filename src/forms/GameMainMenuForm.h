#pragma once
// The main menu: its buttons rise into place one after another as it opens;
// the edition and the runtime decide which of them are shown.
#include <string>

#include "tandril/extensions/ZuvoTandrilMoreGamesNatificatorImage.h"
#include "tandril/forms/ZuvoTandrilGameFrameworkAbstractForm.h"

namespace forms {

class GameMainMenuForm : public tandril::forms::ZuvoTandrilGameFrameworkAbstractForm {
 public:
  // How far below its place a button starts, in pixels.
  static constexpr double RISE = 400;

  // The count of more-games news beside the button "moregames_btn".
  const tandril::extensions::MoreGamesBadgePtr& moreGamesBadge() const { return _moreGamesBadge; }

 protected:
  void formOpened() override;
  void formAction(const std::string& value) override;
  void formClosed() override;

 private:
  void hideButton(const std::string& name);
  static bool kids();

  tandril::extensions::MoreGamesBadgePtr _moreGamesBadge;
};

}  // namespace forms
