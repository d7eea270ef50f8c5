/*
 * Writes a text field's content from a stored word id, value and case flag, which update()
 * combines anew after each change. The listener id doubles as the on/off state: nonzero means
 * following. With following off, id() and value() still rewrite the field at once, but a language
 * change no longer does.
 */
#include "tandril/ui/ZuvoTandrilGameMultilanguageTextField.h"

#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/ZuvoTandrilGameFrameworkEvent.h"
#include "tandril/ui/MultilanguageText.h"

namespace tandril::ui {

using Event = ZuvoTandrilGameFrameworkEvent;

ZuvoTandrilGameMultilanguageTextField::ZuvoTandrilGameMultilanguageTextField(rt::TextFieldPtr field, bool upperCase)
    : _field(std::move(field)), _bUpperCase(upperCase) {
  if (_field) {
    _field->setAutoScale(true);
    _sId = _field->text();
    while (!_sId.empty() && _sId.back() == '\r') _sId.pop_back();
  }
  multilanguage(true);
  update();
}

ZuvoTandrilGameMultilanguageTextField::~ZuvoTandrilGameMultilanguageTextField() { dispose(); }

void ZuvoTandrilGameMultilanguageTextField::text(const std::string& direct) {
  if (_field) _field->setText(direct);
}

void ZuvoTandrilGameMultilanguageTextField::value(const std::string& v) {
  _sValue = v;
  update();
}

void ZuvoTandrilGameMultilanguageTextField::id(const std::string& wordId) {
  _sId = wordId;
  update();
}

void ZuvoTandrilGameMultilanguageTextField::multilanguage(bool on) {
  auto& hub = ZuvoTandrilGameFramework::instance();
  // Both branches test _listener, so a repeated call neither registers twice nor removes twice;
  // dispose() relies on this when the destructor runs it again.
  if (on && !_listener) {
    _listener = hub.addEventListener(Event::FRAMEWORK_CHANGE_LANGUAGE, [this](rt::Event&) { update(); });
  } else if (!on && _listener) {
    hub.removeEventListener(Event::FRAMEWORK_CHANGE_LANGUAGE, _listener);
    _listener = 0;
  }
}

void ZuvoTandrilGameMultilanguageTextField::dispose() {
  multilanguage(false);
  _field.reset();
  _sId.clear();
}

void ZuvoTandrilGameMultilanguageTextField::update() {
  if (_field) _field->setText(multilanguageText(_sId, _sValue, _bUpperCase));
}

}  // namespace tandril::ui
