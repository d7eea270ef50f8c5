#pragma once
// Vibration through its native extension; nothing in the game calls it.
// Without the extension it is silent and does nothing.
#include <memory>

#include "runtime/core/EventDispatcher.h"
#include "tandril/extensions/VibrationExtension.h"

namespace tandril::extensions {

class ZuvoTandrilVibrationModule : public rt::EventDispatcher {
 public:
  static ZuvoTandrilVibrationModule& instance();

  bool isSupport() const;
  void vibtate(int value = 500);

 private:
  ZuvoTandrilVibrationModule();
  std::shared_ptr<VibrationExtension> _extension;
};

}  // namespace tandril::extensions
