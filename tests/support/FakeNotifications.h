#pragma once
// A fake local-notifications extension that keeps what was posted.
#include <string>
#include <utility>
#include <vector>

#include "support/FakeExtensions.h"
#include "tandril/extensions/LocalNotificationsExtension.h"

namespace testsupport {

class FakeNotifications : public tandril::extensions::LocalNotificationsExtension {
 public:
  std::vector<std::pair<std::string, tandril::extensions::LocalNotification>> posted;
  void notifyUser(const std::string& code, const tandril::extensions::LocalNotification& n) override {
    posted.emplace_back(code, n);
  }
};

}  // namespace testsupport
