/*
 * Tests the rating prompt across several launches of the game, and the vibration module. Each
 * launch runs in a forked child over the same user folder, so the launch counter "opened" passes
 * from one to the next through the disk alone, and the child's exit code tells the parent whether
 * its expectations held. The counter goes up by one per ini, the prompt is set up when it reaches
 * 3, and the player's answer sets it back below zero. The vibration tests need no restart and run
 * in the test process itself.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>

#include "support/FakeExtensions.h"
#include "tandril/extensions/StartedServices.h"
#include "tandril/extensions/ZuvoTandrilRateBoxModule2.h"
#include "tandril/extensions/ZuvoTandrilVibrationModule.h"

namespace {

using tandril::extensions::RateBoxExtension;
using tandril::extensions::RateBoxSettings;
using tandril::extensions::VibrationExtension;
using tandril::extensions::ZuvoTandrilRateBoxModule2;
using tandril::extensions::ZuvoTandrilVibrationModule;
using Lines = std::vector<std::string>;

class FakeRateBox : public RateBoxExtension {
 public:
  Lines calls;
  RateBoxSettings settings;
  // Must be set before ini. The exception leaves init before the call is recorded, so calls stays
  // empty after a failed start.
  bool failInit = false;
  void init() override {
    if (failInit) throw std::runtime_error("Error: the rating service did not start");
    calls.push_back("init");
  }
  void configure(const RateBoxSettings& s) override {
    calls.push_back("configure");
    settings = s;
  }
  void startMonitoring() override { calls.push_back("monitor"); }
  void showRatingPrompt() override { calls.push_back("show"); }
};

// One launch of the game over `userDir` in a child process of its own (every
// singleton fresh, the platform layer store read back from disk); true when
// `body` met all its expectations.
bool launch(const std::string& userDir, const std::function<void(testsupport::StartedServices&)>& body,
            const testsupport::System& runtime = testsupport::kIosSystem) {
  // Flushes before the fork; otherwise the child would inherit a copy of the buffered output and
  // print it a second time.
  std::fflush(nullptr);
  pid_t child = fork();
  if (child == 0) {
    {
      // Lives in a scope of its own, so that the services are destroyed before _exit, which runs
      // no destructors.
      testsupport::StartedServices s(runtime, ZuvoTandrilGameFrameworkAddons::GAME_KIDS, userDir);
      body(s);
    }
    // _exit does not flush the standard streams, so failure messages still in the buffer would be
    // lost without this.
    std::fflush(nullptr);
    // A failed expectation is noted only in the child's memory, so the exit code carries it to the
    // parent. Leaving through _exit also keeps the child from going on with the parent's remaining
    // tests.
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  // A fork or wait that fails counts as a failed launch.
  if (child < 0 || waitpid(child, &status, 0) != child) return false;
  // A child ended by a signal has not exited normally, so a crash in the body also gives false.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The record is null until a launch has been counted, which is not the same as a stored 0.
rt::Record opened() { return ZuvoTandrilGameFrameworkAddons::instance().getLocalStore("opened"); }

class RateBox : public ::testing::Test {
 protected:
  testsupport::StartupHarness folder;  // only its private user folder
  // Built from folder, so it must stay declared after it.
  std::string dir = folder.userDir;
};

TEST_F(RateBox, CountsLaunchesAcrossRestartsAndSetsThePromptUpFromTheThird) {
  // The first two launches only count. n is captured by value and is both the launch number and
  // the expected counter.
  for (int n = 1; n <= 2; ++n)
    ASSERT_TRUE(launch(dir, [n](testsupport::StartedServices& s) {
      auto fake = testsupport::installExtension<FakeRateBox>(RateBoxExtension::KEY);
      auto& ratebox = ZuvoTandrilRateBoxModule2::instance();
      ratebox.ini();
      EXPECT_EQ(opened(), n);
      EXPECT_FALSE(ratebox.available());
      ratebox.rate();
      EXPECT_EQ(fake->calls, Lines{"init"});  // not set up, nothing shown
      // The argument true shows the prompt although it is not available yet. The single action
      // below belongs to this call, as the plain rate() did nothing.
      ratebox.rate(true);
      EXPECT_EQ(fake->calls, (Lines{"init", "show"}));
      EXPECT_EQ(s.actions(), Lines{"ratebox_open"});
    }));
  ASSERT_TRUE(launch(dir, [](testsupport::StartedServices& s) {
    auto fake = testsupport::installExtension<FakeRateBox>(RateBoxExtension::KEY);
    auto& ratebox = ZuvoTandrilRateBoxModule2::instance();
    ratebox.ini();
    EXPECT_EQ(opened(), 3);
    EXPECT_TRUE(ratebox.available());
    // At 3 the order is init, then the settings, then monitoring; the prompt itself is not shown
    // until rate() is called.
    EXPECT_EQ(fake->calls, (Lines{"init", "configure", "monitor"}));
    const RateBoxSettings& set = fake->settings;
    EXPECT_EQ(set.daysUntilPrompt, 5);
    EXPECT_EQ(set.launchesUntilPrompt, 5);
    EXPECT_EQ(set.remindPeriod, 1);
    EXPECT_FALSE(set.autoPrompt);
    EXPECT_EQ(set.title, "Game Rating");
    EXPECT_EQ(set.message, "Like this game? Please rate it with 5 stars :)");
    EXPECT_EQ(set.rateLabel, "Rate Now");
    EXPECT_EQ(set.remindLabel, "Not now");
    EXPECT_EQ(set.cancelLabel, "Don't Ask Again");
    EXPECT_TRUE(set.promptForNewVersionIfUserRated);
    EXPECT_FALSE(set.onlyPromptIfLatestVersion);
    EXPECT_EQ(set.store, "");  // iOS: the extension's own store
    ratebox.rate();
    EXPECT_EQ(fake->calls.back(), "show");
    // Asked to be reminded: the counter starts again at -3; a second rate does nothing.
    fake->dispatchEventWith(RateBoxExtension::USER_REMINDED_TO_RATE);
    EXPECT_EQ(opened(), -3);
    EXPECT_FALSE(ratebox.available());
    ratebox.rate();
    EXPECT_EQ(std::count(fake->calls.begin(), fake->calls.end(), "show"), 1);
    EXPECT_EQ(s.actions(), (Lines{"ratebox_open", "ratebox_reminded"}));
    EXPECT_TRUE(s.h.logged("system RateBox: onUserRemindedToRate"));
  }));
  // From -3 the counter needs six more launches to reach 3: -2, -1, 0, 1, 2, 3. Only the last sets
  // the prompt up again, and on Android it names the store, which iOS left empty.
  for (int n : {-2, -1, 0, 1, 2, 3})
    ASSERT_TRUE(launch(
        dir,
        [n](testsupport::StartedServices&) {
          auto fake = testsupport::installExtension<FakeRateBox>(RateBoxExtension::KEY);
          ZuvoTandrilRateBoxModule2::instance().ini();
          EXPECT_EQ(opened(), n);
          EXPECT_EQ(ZuvoTandrilRateBoxModule2::instance().available(), n == 3);
          if (n == 3) {
            EXPECT_EQ(fake->settings.store, RateBoxExtension::STORE_GOOGLE_PLAY);
          }
        },
        testsupport::kAndroidSystem))
        << n;
}

TEST_F(RateBox, RatingOrDecliningPutsThePromptOffForAThousandLaunches) {
  for (const char* answer : {RateBoxExtension::USER_ATTEMPTED_TO_RATE, RateBoxExtension::USER_DECLINED_TO_RATE}) {
    SCOPED_TRACE(answer);
    ASSERT_TRUE(launch(dir, [answer](testsupport::StartedServices& s) {
      // Starts at 2 so that ini makes it 3 and sets the prompt up. On the second pass it also
      // overwrites the -999 left by the first.
      ZuvoTandrilGameFrameworkAddons::instance().setLocalStore("opened", 2);
      auto fake = testsupport::installExtension<FakeRateBox>(RateBoxExtension::KEY);
      ZuvoTandrilRateBoxModule2::instance().ini();
      fake->dispatchEventWith(answer);
      EXPECT_EQ(opened(), -1000);
      // The std::string makes this compare the text; two plain character pointers would compare
      // addresses.
      EXPECT_EQ(s.actions().back(),
                answer == std::string(RateBoxExtension::USER_DECLINED_TO_RATE) ? "ratebox_decline" : "ratebox_attempt");
    }));
    // A new process reads the stored -1000 back and counts it up to -999. At one per launch, 3 is
    // reached on the 1003rd launch after the answer.
    ASSERT_TRUE(launch(dir, [](testsupport::StartedServices&) {
      testsupport::installExtension<FakeRateBox>(RateBoxExtension::KEY);
      ZuvoTandrilRateBoxModule2::instance().ini();
      EXPECT_EQ(opened(), -999);
      EXPECT_FALSE(ZuvoTandrilRateBoxModule2::instance().available());
    }));
  }
}

TEST_F(RateBox, WithoutTheExtensionNothingIsCountedAndRateDoesNothing) {
  ASSERT_TRUE(launch(dir, [](testsupport::StartedServices& s) {
    auto& ratebox = ZuvoTandrilRateBoxModule2::instance();
    ratebox.ini();
    EXPECT_TRUE(opened().is_null());
    EXPECT_EQ(s.lines(), Lines{"system RateBox::Error INI RateBox System. Exctension should be in PACKAGE Error: "
                               "class com.pogglewood.ane.ratebox.RateBoxExtension is not exist"});
    // Even the forced call does nothing without the extension, and it records no action.
    ratebox.rate(true);
    EXPECT_TRUE(s.actions().empty());
  }));
  // An extension that fails to start: the launch is counted, the prompt never asked for.
  ASSERT_TRUE(launch(dir, [](testsupport::StartedServices& s) {
    auto fake = testsupport::installExtension<FakeRateBox>(RateBoxExtension::KEY);
    fake->failInit = true;
    auto& ratebox = ZuvoTandrilRateBoxModule2::instance();
    ratebox.ini();
    // The same folder now gives 1, which confirms that the launch without the extension stored
    // nothing, and that a failing init does not stop the count.
    EXPECT_EQ(opened(), 1);
    EXPECT_FALSE(ratebox.inited());
    EXPECT_TRUE(
        s.h.logged("system RateBox::Error INI RateBox System. Exctension should be in PACKAGE Error: the "
                   "rating service did not start"));
    // Forcing the prompt does not get past a failed start: the extension receives no call.
    ratebox.rate(true);
    EXPECT_TRUE(fake->calls.empty());
  }));
}

class FakeVibration : public VibrationExtension {
 public:
  bool supported = true;
  std::vector<int> asked;
  bool isSupported() const override { return supported; }
  void vibrate(int ms) override { asked.push_back(ms); }
};

TEST(VibrationModule, VibratesOnlyWhereSupported) {
  testsupport::StartedServices s;
  auto fake = testsupport::installExtension<FakeVibration>(VibrationExtension::KEY);
  auto& vibration = ZuvoTandrilVibrationModule::instance();
  vibration.vibtate();
  vibration.vibtate(40);
  // Switched off after two calls, and the third is not passed on, so support is asked for again
  // and not remembered from the start.
  fake->supported = false;
  vibration.vibtate();
  EXPECT_FALSE(vibration.isSupport());
  // The call without an argument asks for 500 ms and an explicit length is passed on as it is.
  EXPECT_EQ(fake->asked, (std::vector<int>{500, 40}));
}

TEST(VibrationModule, WithoutTheExtensionItIsSilent) {
  testsupport::StartedServices s;
  auto& vibration = ZuvoTandrilVibrationModule::instance();
  EXPECT_FALSE(vibration.isSupport());
  vibration.vibtate();
  // Unlike the rating box, a missing vibration extension is not even logged.
  EXPECT_TRUE(s.lines().empty());
}

}  // namespace
