#pragma once
// What ZuvoTandrilVibrationModule uses of the vibration native extension.
#include "tandril/extensions/NativeExtensions.h"

namespace tandril::extensions {

class VibrationExtension : public NativeExtension {
 public:
  // The settings key of its class name ("extensions" in settings.json).
  static constexpr const char* KEY = "vibration";
  // Whether the device can vibrate.
  bool isSupported() const override = 0;
  virtual void vibrate(int milliseconds) = 0;
};

}  // namespace tandril::extensions
