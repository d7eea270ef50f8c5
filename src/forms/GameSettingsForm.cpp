/*
 * Links the settings screen to the framework's music, sound and language. Opening builds two
 * switches from the current states, gathers the captioned buttons and subscribes to language
 * changes. A switch event writes its state back to the framework, whereas the language button only
 * selects the next language and leaves the captions to the change event. Closing drops the
 * subscription, the switches and the held buttons.
 */
#include "forms/GameSettingsForm.h"

#include <algorithm>
#include <exception>

#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/ZuvoTandrilGameFrameworkEvent.h"
#include "tandril/ZuvoTandrilGameFrameworkLocalisation.h"
#include "tandril/depositary/ZuvoTandrilGameFrameworkDepositaryManager.h"
#include "tandril/media/ZuvoTandrilGameFrameworkMusic.h"
#include "tandril/media/ZuvoTandrilGameFrameworkSound.h"

namespace forms {

using tandril::ZuvoTandrilGameFramework;
using tandril::ui::ZuvoTandrilGameToggleSwitche2;

void GameSettingsForm::formOpened() {
  auto& framework = ZuvoTandrilGameFramework::instance();
  std::vector<rt::TexturePtr> textures;
  // A failed picture lookup is logged and leaves the list empty, so the screen opens without
  // switches but with its buttons working.
  try {
    textures = framework.depositary().getTextures("depositary", "AssetToggleSwitch");
  } catch (const std::exception& error) {
    framework.log("Error. GameSettingsForm. Toggle switch pictures", std::string(error.what()));
  }
  // The first picture is for on and the second for off; further ones are ignored.
  if (textures.size() >= 2) {
    _toggle1 = makeSwitch(textures[0], textures[1], framework.music().music(), "m1",
                          &GameSettingsForm::handlerOnChangeMusic, _toggle1Listener);
    _toggle2 = makeSwitch(textures[0], textures[1], framework.sound().sound(), "m2",
                          &GameSettingsForm::handlerOnChangeSound, _toggle2Listener);
  } else {
    framework.log("Error. GameSettingsForm. 'AssetToggleSwitch' needs two pictures");
  }

  // Long translations shrink to the button instead of running over its rounded ends.
  for (auto& button : formButtons())
    if (button->label()) _captioned.push_back(button);
  _captionStyle.marginX = LABEL_MARGIN;
  _captionStyle.marginY = LABEL_MARGIN_Y;
  // The first captioned button sets the size for all of them; 12 only fills the field when there
  // are none.
  _captionStyle.size = _captioned.empty() ? 12 : _captioned.front()->fontSize();
  _captionStyle.filters = {captionOutline()};

  _btn = getFormButtonByName("language_btn");
  // Called once by hand, after the caption list and style are ready, because the event reports
  // later changes only.
  handlerChangeLanguage();
  rt::LifeToken token = lifeToken();
  _languageListener = framework.addEventListener(tandril::ZuvoTandrilGameFrameworkEvent::FRAMEWORK_CHANGE_LANGUAGE,
                                                 [this, token](rt::Event&) {
                                                   if (!token.expired()) handlerChangeLanguage();
                                                 });
}

// Creates a switch at a template slot and connects it to the given member function. The initial
// state goes in through the constructor, before the listener exists, so building the switch does
// not run the handler. The listener id is returned through the reference for dropSwitch to use.
tandril::ui::ToggleSwitchPtr GameSettingsForm::makeSwitch(const rt::TexturePtr& on, const rt::TexturePtr& off,
                                                          bool selected, const std::string& slot,
                                                          void (GameSettingsForm::*handler)(),
                                                          rt::ListenerId& listener) {
  auto toggle = std::make_shared<ZuvoTandrilGameToggleSwitche2>(on, off, selected);
  gameContainer()->addChild(toggle);
  // A missing slot is only logged: the switch is already in the container and stays usable at its
  // default position.
  if (auto node = virtualTemplate() ? virtualTemplate()->getChildrenByName(slot) : nullptr)
    toggle->setPosition(node->x(), node->y());
  else
    ZuvoTandrilGameFramework::instance().log("Error. GameSettingsForm. Slot '" + slot + "' is not exist on form");
  rt::LifeToken token = lifeToken();
  listener = toggle->addEventListener(ZuvoTandrilGameToggleSwitche2::CHANGE, [this, token, handler](rt::Event&) {
    if (!token.expired()) (this->*handler)();
  });
  return toggle;
}

void GameSettingsForm::playClick() {
  auto& framework = ZuvoTandrilGameFramework::instance();
  framework.sound().play(framework.depositary().getMedia("depositary_media", "AssetsMedia11"));
}

void GameSettingsForm::handlerOnChangeMusic() {
  // The pointer is null until makeSwitch has returned, and again after dropSwitch.
  if (!_toggle1) return;
  playClick();
  ZuvoTandrilGameFramework::instance().music().music(_toggle1->selected());
}

void GameSettingsForm::handlerOnChangeSound() {
  if (!_toggle2) return;
  // The click is requested before the new state is set, so switching the sound off still asks for
  // its click under the old state.
  playClick();
  ZuvoTandrilGameFramework::instance().sound().sound(_toggle2->selected());
}

void GameSettingsForm::handlerChangeLanguage() {
  // The language name is set before the fitting, so that its new length is taken into account.
  if (_btn) _btn->setText(ZuvoTandrilGameFramework::instance().localisation().getLanguageName());
  // The other captions have been translated already: their listeners came first.
  fitCaptions(_captioned, _captionStyle);
}

// Steps to the next language in the list and wraps at the end. The captions are not touched here;
// handlerChangeLanguage refreshes them on the framework's event.
void GameSettingsForm::handlerLanguage() {
  auto& localisation = ZuvoTandrilGameFramework::instance().localisation();
  const std::vector<std::string>& languages = localisation.languages();
  if (languages.empty()) return;
  auto current = std::find(languages.begin(), languages.end(), localisation.language());
  // With three languages, index 1 leads to 2, and index 2 leads to (2 + 1) % 3 = 0. A current
  // language that is not in the list leads to the first; the empty list has returned already, so
  // the remainder never divides by zero.
  std::size_t next = current == languages.end() ? 0 : (current - languages.begin() + 1) % languages.size();
  localisation.language(languages[next]);
}

void GameSettingsForm::formAction(const std::string& value) {
  if (value == "language_btn")
    handlerLanguage();
  else if (value == "credits_btn")
    ZuvoTandrilGameFramework::instance().goToForm("credits");
  else if (value == "close_btn")
    close();
}

// Takes the pointer and the id by reference and clears both, so a second call returns at once. The
// listener is removed while the switch is still held.
void GameSettingsForm::dropSwitch(tandril::ui::ToggleSwitchPtr& toggle, rt::ListenerId& listener) {
  if (!toggle) return;
  toggle->removeEventListener(ZuvoTandrilGameToggleSwitche2::CHANGE, listener);
  listener = 0;
  toggle->removeFromParent(true);
  toggle.reset();
}

void GameSettingsForm::formClosed() {
  // The framework is a shared instance that can outlive this form, so the subscription has to be
  // removed explicitly.
  ZuvoTandrilGameFramework::instance().removeEventListener(
      tandril::ZuvoTandrilGameFrameworkEvent::FRAMEWORK_CHANGE_LANGUAGE, _languageListener);
  _languageListener = 0;
  dropSwitch(_toggle1, _toggle1Listener);
  dropSwitch(_toggle2, _toggle2Listener);
  // Releases the form's own references to the buttons.
  _btn.reset();
  _captioned.clear();
}

}  // namespace forms
