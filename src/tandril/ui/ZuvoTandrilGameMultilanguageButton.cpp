/*
 * Sets a button's text from three stored parts: word id, value and case flag. Each setter changes
 * one part and calls update(), which composes the whole label afresh, so id() and value() may come
 * in either order. The language listener runs the same update(). It captures this, so the
 * destructor calls dispose() to remove it.
 */
#include "tandril/ui/ZuvoTandrilGameMultilanguageButton.h"

#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/ZuvoTandrilGameFrameworkEvent.h"
#include "tandril/ui/MultilanguageText.h"

namespace tandril::ui {

using Event = ZuvoTandrilGameFrameworkEvent;

ZuvoTandrilGameMultilanguageButton::ZuvoTandrilGameMultilanguageButton(rt::ButtonPtr button, bool upperCase)
    : _button(std::move(button)), _bUpperCase(upperCase) {
  // Must be read before update() below overwrites the label.
  if (_button) _sId = _button->text();
  _listener = ZuvoTandrilGameFramework::instance().addEventListener(Event::FRAMEWORK_CHANGE_LANGUAGE,
                                                                    [this](rt::Event&) { update(); });
  update();
}

ZuvoTandrilGameMultilanguageButton::~ZuvoTandrilGameMultilanguageButton() { dispose(); }

void ZuvoTandrilGameMultilanguageButton::id(const std::string& wordId) {
  _sId = wordId;
  update();
}

void ZuvoTandrilGameMultilanguageButton::value(const std::string& v) {
  _sValue = v;
  update();
}

void ZuvoTandrilGameMultilanguageButton::dispose() {
  if (_listener) ZuvoTandrilGameFramework::instance().removeEventListener(Event::FRAMEWORK_CHANGE_LANGUAGE, _listener);
  _listener = 0;
  _button.reset();
  _sId.clear();
}

void ZuvoTandrilGameMultilanguageButton::update() {
  if (_button) _button->setText(multilanguageText(_sId, _sValue, _bUpperCase));
}

}  // namespace tandril::ui
