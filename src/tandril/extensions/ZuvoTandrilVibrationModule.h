#pragma once
// Vibration; inert without its native extension.
#include "runtime/core/EventDispatcher.h"
#include "tandril/extensions/NativeExtensions.h"

namespace tandril::extensions {

class ZuvoTandrilVibrationModule : public rt::EventDispatcher {
 public:
  static ZuvoTandrilVibrationModule& instance() {
    static ZuvoTandrilVibrationModule module;
    return module;
  }
  // Whether the native extension was found.
  bool isSupported() const { return _extension != nullptr; }

 private:
  ZuvoTandrilVibrationModule() : _extension(NativeExtensions::find("Vibration")) {}
  std::shared_ptr<NativeExtension> _extension;
};

}  // namespace tandril::extensions
