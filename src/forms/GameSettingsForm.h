#pragma once
// The settings popup: the music and sound switches, the language button that
// cycles the selectable languages and shows the current one's own name, the
// way to the credits and the close button.
#include <string>

#include "forms/ButtonCaptions.h"
#include "tandril/forms/ZuvoTandrilGameFrameworkAbstractForm.h"
#include "tandril/ui/ZuvoTandrilGameToggleSwitche2.h"

namespace forms {

class GameSettingsForm : public tandril::forms::ZuvoTandrilGameFrameworkAbstractForm {
 public:
  // Space kept free between a caption and the rounded ends of its button, and above and below it, in pixels.
  static constexpr double LABEL_MARGIN = 34;
  static constexpr double LABEL_MARGIN_Y = 14;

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
  void fitButtonCaptions();
  void dropSwitch(tandril::ui::ToggleSwitchPtr& toggle, rt::ListenerId& listener);

  tandril::ui::ToggleSwitchPtr _toggle1;
  tandril::ui::ToggleSwitchPtr _toggle2;
  rt::ButtonPtr _btn;
  // The captioned buttons, which show their captions at one size.
  std::vector<rt::ButtonPtr> _captioned;
  CaptionStyle _captionStyle;
  rt::ListenerId _toggle1Listener = 0;
  rt::ListenerId _toggle2Listener = 0;
  rt::ListenerId _languageListener = 0;
};

}  // namespace forms
