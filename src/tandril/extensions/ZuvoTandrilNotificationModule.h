#pragma once
// Local notifications; posts nothing without its native extension.
#include <memory>
#include <string>

#include "runtime/core/EventDispatcher.h"
#include "tandril/extensions/NativeExtensions.h"

namespace tandril::extensions {

class ZuvoTandrilNotificationModule : public rt::EventDispatcher {
 public:
  static ZuvoTandrilNotificationModule& instance();
  // Posts the notification of that code with the number as its badge; gives the number back.
  int sendNotification(const std::string& type, int number);
  bool isSupported() const { return _extension != nullptr; }

 private:
  ZuvoTandrilNotificationModule();
  std::shared_ptr<NativeExtension> _extension;
};

}  // namespace tandril::extensions
