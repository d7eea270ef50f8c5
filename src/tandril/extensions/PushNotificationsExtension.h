#pragma once
// What ZuvoTandrilGCMModule uses of the push-notification native extension,
// which serves Android and iOS with one sender id each. Each event carries
// {"value": text}.
#include <string>

#include "tandril/extensions/NativeExtensions.h"

namespace tandril::extensions {

class PushNotificationsExtension : public NativeExtension {
 public:
  // The settings key of its class name ("extensions" in settings.json).
  static constexpr const char* KEY = "push";

  static constexpr const char* REGISTERED = "registered";
  static constexpr const char* UNREGISTERED = "unregistered";
  static constexpr const char* ERROR = "error";
  static constexpr const char* MESSAGE = "message";

  // The class's sandbox switch, read when the service starts.
  virtual void setSandbox(bool sandbox) = 0;
  // Makes the service's instance for the two sender ids.
  virtual void create(const std::string& androidSenderId, const std::string& iosSenderId) = 0;
  virtual std::string currentRegistrationId() const = 0;
  virtual void registerDevice() = 0;
  virtual void setBadgeCount(int count) = 0;
};

}  // namespace tandril::extensions
