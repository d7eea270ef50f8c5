#pragma once
// AdMob advertising; inert without its native extension.
#include "runtime/core/EventDispatcher.h"
#include "tandril/extensions/NativeExtensions.h"

namespace tandril::extensions {

class ZuvoTandrilVelkAdMobModule : public rt::EventDispatcher {
 public:
  static ZuvoTandrilVelkAdMobModule& instance() {
    static ZuvoTandrilVelkAdMobModule module;
    return module;
  }
  // Whether the native extension was found.
  bool isSupported() const { return _extension != nullptr; }

 private:
  ZuvoTandrilVelkAdMobModule() : _extension(NativeExtensions::find("AdMob")) {}
  std::shared_ptr<NativeExtension> _extension;
};

}  // namespace tandril::extensions
