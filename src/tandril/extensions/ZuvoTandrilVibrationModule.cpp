/*
 * Forwards vibration requests to a native extension that is looked up once, when the singleton is
 * first used. Each request passes the support check first, so a missing extension or a check that
 * throws turns it into nothing.
 */
#include "tandril/extensions/ZuvoTandrilVibrationModule.h"

#include <exception>

namespace tandril::extensions {

ZuvoTandrilVibrationModule& ZuvoTandrilVibrationModule::instance() {
  static ZuvoTandrilVibrationModule module;
  return module;
}

ZuvoTandrilVibrationModule::ZuvoTandrilVibrationModule() {
  try {
    _extension = NativeExtensions::require<VibrationExtension>(VibrationExtension::KEY);
  } catch (const std::exception&) {
    // No vibration on this device: the module stays silent.
  }
}

bool ZuvoTandrilVibrationModule::isSupport() const {
  try {
    return _extension && _extension->isSupported();
  } catch (const std::exception&) {
    return false;
  }
}

void ZuvoTandrilVibrationModule::vibtate(int value) {
  if (isSupport()) _extension->vibrate(value);
}

}  // namespace tandril::extensions
