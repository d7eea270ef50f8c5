#include "tandril/extensions/ZuvoTandrilNotificationModule.h"

#include "ZuvoTandrilGameFrameworkAddonsEvents.h"

namespace tandril::extensions {

ZuvoTandrilNotificationModule& ZuvoTandrilNotificationModule::instance() {
  static ZuvoTandrilNotificationModule module;
  return module;
}

ZuvoTandrilNotificationModule::ZuvoTandrilNotificationModule()
    : _extension(NativeExtensions::find("LocalNotifications")) {}

int ZuvoTandrilNotificationModule::sendNotification(const std::string& type, int number) {
  using Events = ZuvoTandrilGameFrameworkAddonsEvents;
  if (!_extension) return number;
  if (type != Events::NOTIFICATION_NEW_GAMES && type != Events::NOTIFICATION_NEW_GAME_VERSION) return number;
  _extension->call("notify", {{"code", type}, {"badge", number}});
  return number;
}

}  // namespace tandril::extensions
