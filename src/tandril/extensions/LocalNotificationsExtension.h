#pragma once
// The local-notifications native extension: a manager that posts a
// notification under a code at once, and raises the player's actions on
// notifications as events on itself.
#include <string>

#include "tandril/extensions/NativeExtensions.h"

namespace tandril::extensions {

struct LocalNotification {
  enum class AlertPolicy { EachNotification, FirstNotification };
  enum class Icon { Alert, Message };

  std::string tickerText;
  std::string title;
  std::string body;
  std::string actionLabel;
  AlertPolicy alertPolicy = AlertPolicy::FirstNotification;
  bool cancelOnSelect = true;
  bool hasAction = false;
  Icon icon = Icon::Message;
  unsigned numberAnnotation = 0;
  bool ongoing = false;
  bool playSound = false;
  bool repeatAlertUntilAcknowledged = false;
  bool vibrate = false;
};

class LocalNotificationsExtension : public NativeExtension {
 public:
  // Carries {"text": the notification's text form}.
  static constexpr const char* NOTIFICATION_ACTION = "notification_action";
  static constexpr const char* STATUS = "status";

  virtual void notifyUser(const std::string& code, const LocalNotification& notification) = 0;
};

}  // namespace tandril::extensions
