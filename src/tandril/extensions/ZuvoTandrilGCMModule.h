#pragma once
// Push notifications; inert without its native extension.
#include "runtime/core/EventDispatcher.h"
#include "tandril/extensions/NativeExtensions.h"

namespace tandril::extensions {

class ZuvoTandrilGCMModule : public rt::EventDispatcher {
 public:
  static ZuvoTandrilGCMModule& instance() {
    static ZuvoTandrilGCMModule module;
    return module;
  }
  // Whether the native extension was found.
  bool isSupported() const { return _extension != nullptr; }

 private:
  ZuvoTandrilGCMModule() : _extension(NativeExtensions::find("PushNotifications")) {}
  std::shared_ptr<NativeExtension> _extension;
};

}  // namespace tandril::extensions
