/*
 * Checks the push notification module from before init() through registration, messages and
 * unregistration, using a fake native extension. init() has the extension created from a
 * registered factory, sets the sandbox, creates it with the sender ids and registers the device;
 * from then on events from the fake change the held id. The factory therefore has to be added
 * before init(), and the fake can be reached only afterwards. Registration ids must stay out of
 * the log.
 */
#include <gtest/gtest.h>

#include "tandril/extensions/StartedServices.h"
#include "tandril/extensions/ZuvoTandrilGCMModule.h"

namespace {

using tandril::extensions::NativeExtensions;
using tandril::extensions::PushNotificationsExtension;
using tandril::extensions::ZuvoTandrilGCMModule;
using Lines = std::vector<std::string>;

class FakePush : public PushNotificationsExtension {
 public:
  // Set by the factory when the module creates its extension, which gives the test access to that
  // same object. It is null until the first creation.
  static inline std::shared_ptr<FakePush> last;
  static void install() {
    NativeExtensions::add(tandril::extensions::NativeExtensions::className(KEY),
                          [] { return last = std::make_shared<FakePush>(); });
  }
  Lines calls;
  // Makes registerDevice() throw, which is after the extension exists and has been set up.
  bool failRegister = false;
  void setSandbox(bool on) override { calls.push_back(std::string("sandbox ") + (on ? "on" : "off")); }
  void create(const std::string& android, const std::string& ios) override {
    calls.push_back("create " + android + " " + ios);
  }
  // A fixed id that a test can search the log for.
  std::string currentRegistrationId() const override { return "old-id-123"; }
  void registerDevice() override {
    if (failRegister) throw std::runtime_error("Error: no service");
    calls.push_back("register");
  }
  void setBadgeCount(int n) override { calls.push_back("badge " + std::to_string(n)); }
  void raise(const char* type, const std::string& value) { dispatchEventWith(type, false, {{"value", value}}); }
};

TEST(GCMModule, BeforeInitAndWithoutTheExtensionItHoldsNothing) {
  testsupport::StartedServices s;
  auto& gcm = ZuvoTandrilGCMModule::instance();
  EXPECT_FALSE(gcm.isSupport());
  EXPECT_EQ(gcm.getRegId(), std::nullopt);
  gcm.clearBadge();
  int called = 0;
  gcm.init("a", "i", true, [&](const std::string&) { ++called; });
  // The whole log is compared, so this also shows that the calls before init() wrote nothing and
  // that the missing extension gives one line instead of an exception.
  EXPECT_EQ(
      s.lines(),
      Lines{"ZuvoTandrilGCMModule Error Error: class com.pogglewood.ane.push.PushNotificationsExtension is not exist"});
  EXPECT_FALSE(gcm.isSupport());
  EXPECT_EQ(called, 0);
}

TEST(GCMModule, RegistersHoldsTheIdAndForgetsItOnUnregistrationWithoutLoggingIt) {
  testsupport::StartedServices s;
  FakePush::install();
  auto& gcm = ZuvoTandrilGCMModule::instance();
  Lines handed;
  gcm.init("android-sender", "ios-sender", true, [&](const std::string& id) { handed.push_back(id); });
  FakePush& fake = *FakePush::last;
  // The sandbox follows the platform layer's debug flag (off), not the argument.
  EXPECT_EQ(fake.calls, (Lines{"sandbox off", "create android-sender ios-sender", "register"}));
  EXPECT_TRUE(gcm.isSupport());
  fake.raise(PushNotificationsExtension::MESSAGE, "hello");
  EXPECT_EQ(gcm.getRegId(), std::nullopt);  // a message changes nothing
  fake.raise(PushNotificationsExtension::REGISTERED, "device-token-1");
  EXPECT_EQ(gcm.getRegId(), "device-token-1");
  fake.raise(PushNotificationsExtension::ERROR, "quota");
  fake.raise(PushNotificationsExtension::UNREGISTERED, "device-token-1");
  EXPECT_EQ(gcm.getRegId(), std::nullopt);
  // The id was handed over once, on registration; the message, the error and the unregistration
  // did not call the handler.
  EXPECT_EQ(handed, Lines{"device-token-1"});
  gcm.clearBadge();
  EXPECT_EQ(fake.calls.back(), "badge 0");
  // Both the new id and the one the extension already held are searched for in every line.
  for (const std::string& line : s.lines()) {
    EXPECT_EQ(line.find("device-token-1"), std::string::npos) << line;
    EXPECT_EQ(line.find("old-id-123"), std::string::npos) << line;
  }
  EXPECT_TRUE(s.h.logged("GCM onError: quota"));
  EXPECT_TRUE(s.h.logged("GCM  onMessage: hello"));
}

TEST(GCMModule, AFailureAfterTheInstanceExistsKeepsItSupported) {
  testsupport::StartedServices s;
  FakePush::install();
  // Added under the same class name, this factory takes the place of the one from install(). The
  // flag has to be set before the object is returned, because init() goes on to register straight
  // away.
  NativeExtensions::add(NativeExtensions::className(PushNotificationsExtension::KEY), [] {
    FakePush::last = std::make_shared<FakePush>();
    FakePush::last->failRegister = true;
    return FakePush::last;
  });
  auto& gcm = ZuvoTandrilGCMModule::instance();
  gcm.init("a", "i");
  // Support depends on the extension having been created, not on a successful registration; the
  // error is only logged.
  EXPECT_TRUE(gcm.isSupport());
  EXPECT_TRUE(s.h.logged("ZuvoTandrilGCMModule Error Error: no service"));
}

}  // namespace
