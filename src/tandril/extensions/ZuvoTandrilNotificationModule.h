#pragma once
// Local notifications of the more-games module: new games and a newer version
// of this application, each with a number, posted at once through the
// local-notifications extension. Without it the module logs the missing
// extension once and afterwards only logs each request.
#include <memory>
#include <string>

#include "tandril/extensions/LocalNotificationsExtension.h"

namespace tandril::extensions {

class ZuvoTandrilNotificationModule {
 public:
  static ZuvoTandrilNotificationModule& instance();

  // Posts the notification of that kind with the number; gives the number back.
  unsigned sendNotification(const std::string& kind, unsigned number);
  bool isSupported() const { return _manager != nullptr; }
  // The notification built by the last request that posted one.
  const LocalNotification& notification() const { return _notification; }

  ZuvoTandrilNotificationModule(const ZuvoTandrilNotificationModule&) = delete;
  ZuvoTandrilNotificationModule& operator=(const ZuvoTandrilNotificationModule&) = delete;

 private:
  ZuvoTandrilNotificationModule();

  std::shared_ptr<LocalNotificationsExtension> _manager;
  LocalNotification _notification;
};

}  // namespace tandril::extensions
