#pragma once
// What ZuvoTandrilVibrationModule uses of the vibration native extension.
#include "tandril/extensions/NativeExtensions.h"

namespace tandril::extensions {

class VibrationExtension : public NativeExtension {
 public:
  static constexpr const char* NAME = "Vibration";
  // Whether the device can vibrate.
  bool isSupported() const override = 0;
  virtual void vibrate(int milliseconds) = 0;
};

}  // namespace tandril::extensions
