#pragma once
// Push registration: registers the device through the push-notification
// extension, holds the registration id and hands it to a callback. Nothing in
// the game starts it; without the extension it writes one debug line at `init`.
// Registration ids are never written in the clear.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/core/EventDispatcher.h"
#include "tandril/extensions/PushNotificationsExtension.h"

namespace tandril::extensions {

class ZuvoTandrilGCMModule : public rt::EventDispatcher {
 public:
  using Handler = std::function<void(const std::string&)>;

  static ZuvoTandrilGCMModule& instance();

  // `sandbox` has no effect: the service's sandbox follows the platform layer's debug flag.
  void init(const std::string& androidSenderId, const std::string& iosSenderId, bool sandbox = true,
            Handler handler = nullptr);
  bool isSupport() const { return _extension != nullptr; }
  const std::optional<std::string>& getRegId() const { return currentRegId; }
  void clearBadge();

 private:
  ZuvoTandrilGCMModule() = default;

  std::optional<std::string> currentRegId;
  Handler handler;
  std::shared_ptr<PushNotificationsExtension> _extension;
};

}  // namespace tandril::extensions
