// Local notifications: inert without the extension, the texts of each kind in
// the current language, the fixed properties, and the player's actions logged.
#include <gtest/gtest.h>

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "ZuvoTandrilGameFrameworkAddonsLocalisation.h"
#include "support/FakeNotifications.h"
#include "support/ServiceHarness.h"
#include "tandril/extensions/ZuvoTandrilNotificationModule.h"

namespace {

using namespace testsupport;
using tandril::extensions::LocalNotification;
using tandril::extensions::LocalNotificationsExtension;
using tandril::extensions::ZuvoTandrilNotificationModule;
using Strings = std::vector<std::string>;

TEST(NotificationModule, WithoutTheExtensionLogsAtConstructionAndThenEachRequest) {
  ServiceHarness s;
  // Creating the platform layer first and then clearing the log keeps its own lines out of the
  // exact comparison below.
  ZuvoTandrilGameFrameworkAddons::instance();
  rt::Log::instance().clearCaptured();
  // The module looks for the extension while it is constructed, so the two error lines come from
  // here and the third from the request.
  auto& module = ZuvoTandrilNotificationModule::instance();
  // The number comes back even though nothing can be posted, so a caller's count does not depend
  // on the extension.
  EXPECT_EQ(module.sendNotification("notifications_new_games", 3), 3u);
  EXPECT_FALSE(module.isSupported());
  EXPECT_EQ(s.lines(), (Strings{"system Error: class com.pogglewood.ane.notifications.LocalNotificationsExtension is "
                                "not exist",
                                "system Error INI Notification System. Exctension should be in PACKAGE",
                                "system sendNotification notifications_new_games 3"}));
}

TEST(NotificationModule, EachKindPostsItsPhrasesWithTheNumberUnderItsCode) {
  ServiceHarness s;
  // The fake has to be in place before the module's first instance() call, because the extension
  // is looked up only at construction.
  auto fake = installExtension<FakeNotifications>("localnotifications");
  auto& module = ZuvoTandrilNotificationModule::instance();
  ASSERT_TRUE(module.isSupported());
  EXPECT_EQ(module.sendNotification("notifications_new_game_version", 4), 4u);
  EXPECT_EQ(module.sendNotification("notifications_new_games", 2), 2u);
  // An unknown code is logged and its number returned, but nothing is posted: three requests leave
  // two notifications.
  EXPECT_EQ(module.sendNotification("notifications_something_else", 9), 9u);
  ASSERT_EQ(fake->posted.size(), 2u);
  const auto& [code, n] = fake->posted[0];
  EXPECT_EQ(code, "notifications_new_game_version");
  EXPECT_EQ(n.tickerText, "Game is Updated.");
  EXPECT_EQ(n.title, "Game is Updated.");
  EXPECT_EQ(n.body, "You have an old version of the game. We recommend you to update the game.");
  // The number is attached to the notification as its annotation; the phrases themselves do not
  // contain it.
  EXPECT_EQ(n.numberAnnotation, 4u);
  EXPECT_EQ(n.actionLabel, "Open");
  EXPECT_EQ(n.alertPolicy, LocalNotification::AlertPolicy::EachNotification);
  EXPECT_EQ(n.icon, LocalNotification::Icon::Alert);
  EXPECT_FALSE(n.cancelOnSelect);
  EXPECT_TRUE(n.hasAction && n.ongoing && n.playSound && n.repeatAlertUntilAcknowledged && n.vibrate);
  EXPECT_EQ(fake->posted[1].second.title, "New Games");
  EXPECT_EQ(fake->posted[1].second.body, "Hey guys! We've got new games.");
  EXPECT_TRUE(s.logged("system sendNotification notifications_something_else 9"));

  // The text sent with the action event ends up in the log line after "Type:"; the status event
  // carries none.
  fake->dispatchEventWith(LocalNotificationsExtension::NOTIFICATION_ACTION, false, "opened new games");
  fake->dispatchEventWith(LocalNotificationsExtension::STATUS);
  EXPECT_TRUE(s.logged("system Notification action received. Type: opened new games"));
  EXPECT_TRUE(s.logged("system Notification status event received!"));
}

TEST(NotificationModule, TheTextsFollowTheCurrentLanguage) {
  struct Case {
    const char* language;
    const char* title;
  };
  // One harness and one module serve all the languages, so the test fails if the texts are fixed
  // at construction instead of being looked up for each request.
  ServiceHarness s;
  auto fake = installExtension<FakeNotifications>("localnotifications");
  auto& module = ZuvoTandrilNotificationModule::instance();
  for (const Case& c : {Case{"RUS", "Новые Игры"}, Case{"UKR", "Нові Ігри"}, Case{"DEU", "Neue Spiele"},
                        Case{"FRA", "Nouveaux Jeux"}, Case{"ESP", "Nuevos Juegos"}}) {
    ZuvoTandrilGameFrameworkAddonsLocalisation::language(c.language);
    module.sendNotification("notifications_new_games", 1);
    // Notifications pile up in the fake over the loop, so only the last one belongs to this
    // language.
    EXPECT_EQ(fake->posted.back().second.title, c.title) << c.language;
    // The body is only checked for being there; the title shows which language was used.
    EXPECT_FALSE(fake->posted.back().second.body.empty()) << c.language;
  }
}

}  // namespace
