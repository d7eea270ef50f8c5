#pragma once
// The settings popup: the music and sound switches, the language button that
// cycles the selectable languages and shows the current one's own name, the
// way to the credits and the close button.
#include <string>

#include "tandril/forms/ZuvoTandrilGameFrameworkAbstractForm.h"
#include "tandril/ui/ZuvoTandrilGameToggleSwitche2.h"

namespace forms {

class GameSettingsForm : public tandril::forms::ZuvoTandrilGameFrameworkAbstractForm {
 public:
  // Space kept free on each side of a button's caption, in pixels.
  static constexpr double LABEL_MARGIN = 18;

  // Null before opening and after closing.
  const tandril::ui::ToggleSwitchPtr& musicSwitch() const { return _toggle1; }
  const tandril::ui::ToggleSwitchPtr& soundSwitch() const { return _toggle2; }

 protected:
  void formOpened() override;
  void formAction(const std::string& value) override;
  void formClosed() override;

 private:
  tandril::ui::ToggleSwitchPtr makeSwitch(const rt::TexturePtr& on, const rt::TexturePtr& off, bool selected,
                                          const std::string& slot, void (GameSettingsForm::*handler)(),
                                          rt::ListenerId& listener);
  void handlerOnChangeMusic();
  void handlerOnChangeSound();
  void handlerChangeLanguage();
  void handlerLanguage();
  void playClick();
  void dropSwitch(tandril::ui::ToggleSwitchPtr& toggle, rt::ListenerId& listener);

  tandril::ui::ToggleSwitchPtr _toggle1;
  tandril::ui::ToggleSwitchPtr _toggle2;
  rt::ButtonPtr _btn;
  rt::ListenerId _toggle1Listener = 0;
  rt::ListenerId _toggle2Listener = 0;
  rt::ListenerId _languageListener = 0;
};

}  // namespace forms
