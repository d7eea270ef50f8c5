#pragma once
// Keeps a button's label in the current language: the label it has when
// wrapped is its word id; the translation is shown at once and again on every
// "framework_change_language" until dispose(). It does not own the button.
#include <memory>
#include <string>

#include "runtime/core/EventDispatcher.h"
#include "runtime/display/Button.h"

namespace tandril::ui {

class ZuvoTandrilGameMultilanguageButton {
 public:
  explicit ZuvoTandrilGameMultilanguageButton(rt::ButtonPtr button, bool upperCase = false);
  ~ZuvoTandrilGameMultilanguageButton();
  ZuvoTandrilGameMultilanguageButton(const ZuvoTandrilGameMultilanguageButton&) = delete;
  ZuvoTandrilGameMultilanguageButton& operator=(const ZuvoTandrilGameMultilanguageButton&) = delete;

  // The wrapped button's name (empty after dispose).
  std::string name() const { return _button ? _button->name() : std::string(); }
  const rt::ButtonPtr& button() const { return _button; }
  void id(const std::string& wordId);
  void value(const std::string& v);
  // Stops following language changes and lets go of the button.
  void dispose();

 private:
  void update();

  rt::ButtonPtr _button;
  std::string _sId;
  std::string _sValue;
  bool _bUpperCase;
  rt::ListenerId _listener = 0;
};

using MultilanguageButtonPtr = std::shared_ptr<ZuvoTandrilGameMultilanguageButton>;

}  // namespace tandril::ui
