/*
 * Turns a request of the more-games module into a local notification and hands it to the native
 * extension. The constructor looks the extension up once, and sendNotification later picks the
 * phrases by kind, fills in the notification and posts it. Whether the extension was found decides
 * if anything is posted at all.
 */
#include "tandril/extensions/ZuvoTandrilNotificationModule.h"

#include "ZuvoTandrilGameFrameworkAddonsEvents.h"
#include "ZuvoTandrilGameFrameworkAddonsLocalisation.h"
#include "tandril/extensions/TraceText.h"
#include "tandril/extensions/ZuvoTandrilTraceModule.h"

namespace tandril::extensions {

namespace {
using Events = ZuvoTandrilGameFrameworkAddonsEvents;
using Phrases = ZuvoTandrilGameFrameworkAddonsLocalisation;

template <typename... Values>
void logSystem(const Values&... values) {
  ZuvoTandrilTraceModule::instance().log(ZuvoTandrilTraceModule::SYSTEM, values...);
}
}  // namespace

ZuvoTandrilNotificationModule& ZuvoTandrilNotificationModule::instance() {
  static ZuvoTandrilNotificationModule module;
  return module;
}

// The listeners only log and capture nothing. On a failed lookup the reason filled in by find is
// logged and _manager stays null, which is what isSupported reports.
ZuvoTandrilNotificationModule::ZuvoTandrilNotificationModule() {
  std::string why;
  _manager = NativeExtensions::find<LocalNotificationsExtension>("localnotifications", &why);
  if (!_manager) {
    logSystem(why);
    logSystem("Error INI Notification System. Exctension should be in PACKAGE");
    return;
  }
  _manager->addEventListener(LocalNotificationsExtension::NOTIFICATION_ACTION, [](rt::Event& e) {
    logSystem("Notification action received. Type: " + traceText(e.data));
  });
  _manager->addEventListener(LocalNotificationsExtension::STATUS,
                             [](rt::Event&) { logSystem("Notification status event received!"); });
}

// The number comes back unchanged on every path, so the return value does not tell whether
// anything was posted.
unsigned ZuvoTandrilNotificationModule::sendNotification(const std::string& kind, unsigned number) {
  logSystem("sendNotification", kind, number);
  if (!_manager) return number;
  int title = 0, body = 0;
  if (kind == Events::NOTIFICATION_NEW_GAMES) {
    title = 1;
    body = 2;
  } else if (kind == Events::NOTIFICATION_NEW_GAME_VERSION) {
    title = 3;
    body = 4;
  } else {
    // An unknown kind posts nothing and leaves the previously built notification in place.
    return number;
  }
  LocalNotification n;
  // Ticker and title share one phrase; only the body has its own.
  n.tickerText = Phrases::getTranslationById(title);
  n.title = Phrases::getTranslationById(title);
  n.body = Phrases::getTranslationById(body);
  n.actionLabel = "Open";
  n.alertPolicy = LocalNotification::AlertPolicy::EachNotification;
  n.cancelOnSelect = false;
  n.hasAction = true;
  n.icon = LocalNotification::Icon::Alert;
  n.numberAnnotation = number;
  n.ongoing = true;
  n.playSound = true;
  n.repeatAlertUntilAcknowledged = true;
  n.vibrate = true;
  // The member is set before posting, so notification() shows the request even if notifyUser
  // throws.
  _notification = n;
  _manager->notifyUser(kind, _notification);
  return number;
}

}  // namespace tandril::extensions
