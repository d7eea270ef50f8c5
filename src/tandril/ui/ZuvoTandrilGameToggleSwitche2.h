#pragma once
// A two-state switch of two picture buttons, the on-button and above it the
// off-button; only the one of the current state is visible. The buttons are
// built two rendered frames after construction. Every flip raises "change".
#include <memory>

#include "runtime/core/EventDispatcher.h"
#include "runtime/display/Button.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace tandril::ui {

class ZuvoTandrilGameToggleSwitche2 : public rt::Sprite {
 public:
  static constexpr const char* CHANGE = "change";

  // Schedules the build of the buttons on the framework's frame-counted delay.
  ZuvoTandrilGameToggleSwitche2(rt::TexturePtr on, rt::TexturePtr off, bool selected);

  bool selected() const { return _bSelected; }
  // Null until built.
  const rt::ButtonPtr& onButton() const { return _btnOn; }
  const rt::ButtonPtr& offButton() const { return _btnOff; }

  void iniEvents();
  void clearEvents();
  // Disposes the switch first, then takes it off its parent.
  void removeFromParent(bool dispose = false);

 protected:
  void onDispose() override;

 private:
  void build();
  void handlerTriggered();

  bool _bSelected;
  rt::TexturePtr _txOn;
  rt::TexturePtr _txOff;
  rt::ButtonPtr _btnOn;
  rt::ButtonPtr _btnOff;
  rt::ListenerId _onListener = 0;
  rt::ListenerId _offListener = 0;
};

using ToggleSwitchPtr = std::shared_ptr<ZuvoTandrilGameToggleSwitche2>;

}  // namespace tandril::ui
