#pragma once
// Sharing through the system's share sheet; inert without its native extension.
#include <memory>

#include "runtime/core/EventDispatcher.h"
#include "tandril/extensions/NativeExtensions.h"

namespace tandril::extensions {

class ZuvoTandrilSocialModule : public rt::EventDispatcher {
 public:
  static ZuvoTandrilSocialModule& instance();
  void ini();
  bool isAvailable() const { return _extension != nullptr; }

 private:
  ZuvoTandrilSocialModule() = default;
  std::shared_ptr<NativeExtension> _extension;
};

}  // namespace tandril::extensions
