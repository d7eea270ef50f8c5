#pragma once
// Keeps a text field in the current language: its text when wrapped (without
// trailing carriage returns) is its word id; the translation is shown at once
// and on every "framework_change_language" while following. Turns the field's
// automatic scaling on; does not own the field.
#include <memory>
#include <string>

#include "runtime/core/EventDispatcher.h"
#include "runtime/display/TextField.h"

namespace tandril::ui {

class ZuvoTandrilGameMultilanguageTextField {
 public:
  explicit ZuvoTandrilGameMultilanguageTextField(rt::TextFieldPtr field, bool upperCase = false);
  ~ZuvoTandrilGameMultilanguageTextField();
  ZuvoTandrilGameMultilanguageTextField(const ZuvoTandrilGameMultilanguageTextField&) = delete;
  ZuvoTandrilGameMultilanguageTextField& operator=(const ZuvoTandrilGameMultilanguageTextField&) = delete;

  // Writes the field directly, untranslated, until the next change, id or value.
  void text(const std::string& direct);
  const rt::TextFieldPtr& textFiled() const { return _field; }
  const std::string& value() const { return _sValue; }
  void value(const std::string& v);
  void id(const std::string& wordId);
  // True follows language changes (listening once); false stops following them.
  void multilanguage(bool on);
  // Stops following language changes and lets go of the field.
  void dispose();

 private:
  void update();

  rt::TextFieldPtr _field;
  std::string _sId;
  std::string _sValue;
  bool _bUpperCase;
  rt::ListenerId _listener = 0;
};

using MultilanguageTextFieldPtr = std::shared_ptr<ZuvoTandrilGameMultilanguageTextField>;

}  // namespace tandril::ui
