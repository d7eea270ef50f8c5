#pragma once
// Google Play game services; any failure at start is logged and ignored.
#include <memory>

#include "runtime/core/EventDispatcher.h"
#include "tandril/extensions/NativeExtensions.h"

namespace tandril::extensions {

class ZuvoTandrilGoogleGameServiceModule : public rt::EventDispatcher {
 public:
  static ZuvoTandrilGoogleGameServiceModule& instance();
  void init();
  bool isAvailable() const { return _extension != nullptr; }

 private:
  ZuvoTandrilGoogleGameServiceModule() = default;
  std::shared_ptr<NativeExtension> _extension;
};

}  // namespace tandril::extensions
