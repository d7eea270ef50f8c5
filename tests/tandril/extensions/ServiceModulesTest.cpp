/*
 * Runs the game centre and rating modules against a fake native extension that writes down the
 * commands it gets. A test registers the fake under the name the module asks for, calls the
 * module, and compares the recorded commands, the events raised or the log. Without a registered
 * fake the game centre module has to answer by itself. The fake's state is static and outlives a
 * test, so tests clear the calls and set the sign-in answer before they rely on them.
 */
#include <gtest/gtest.h>

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "ZuvoTandrilGameFrameworkAddonsEvents.h"
#include "support/Descriptors.h"
#include "support/StartupHarness.h"
#include "tandril/extensions/ZuvoTandrilGameCenterModule.h"
#include "tandril/extensions/ZuvoTandrilRateBoxModule2.h"
#include "tandril/extensions/ZuvoTandrilTraceModule.h"

namespace {

using namespace tandril::extensions;
using Events = ZuvoTandrilGameFrameworkAddonsEvents;

// Records its calls; answers "isSignedIn" with `signedIn`.
class FakeExtension : public NativeExtension {
 public:
  // Static because the module's side creates the object through the factory; the test reaches the
  // calls, the answer and the newest object through the class.
  static inline std::vector<std::string> calls;
  static inline bool signedIn = false;
  static inline std::shared_ptr<FakeExtension> last;

  rt::Record call(const std::string& method, const rt::Record& args) override {
    // The sign-in question is answered but not recorded, so the expected lists hold commands only.
    if (method == "isSignedIn") return signedIn;
    // Arguments are added as JSON after the name, as in reportScore
    // {"leaderboard":"board","score":99}; a call with null arguments is recorded by its name
    // alone.
    calls.push_back(args.is_null() ? method : method + " " + args.dump());
    return nullptr;
  }
};

void registerFake(const std::string& name) {
  // The factory also keeps the object in `last`, so that a test can raise events on it as the
  // native side would.
  NativeExtensions::add(name, [] { return FakeExtension::last = std::make_shared<FakeExtension>(); });
}


TEST(GameCenterModule, WithoutTheExtensionLogsOnceAndAnswersAtOnce) {
  testsupport::StartupHarness h;
  ZuvoTandrilTraceModule::instance().enableCategory("system");
  auto& gc = ZuvoTandrilGameCenterModule::instance();
  std::vector<std::string> seen;
  // `t` is captured by value because it changes with each turn of the loop, while `seen` is shared
  // by all four listeners.
  for (const char* t : {Events::GAMECENTER_SCORE_REPORT_FAILED, Events::GAMECENTER_ACHIEVEMENT_REPORT_FAILED,
                        Events::GAMECENTER_LEADERBOARD_VIEW_CLOSED, Events::GAMECENTER_ACHIEVEMENTS_VIEW_CLOSED})
    gc.addEventListener(t, [&seen, t](rt::Event&) { seen.push_back(t); });
  gc.ini();
  // Each request must end with its own event even without the extension, or a game waiting for
  // that event would hang. Only the score and the achievement are logged.
  gc.submitScoreToLeaderBoard("board", 1234.9);
  gc.takeAchievement("medal", 100);
  gc.showLeaderBoard("board");
  gc.showAchievements();
  EXPECT_EQ(h.lines(), (std::vector<std::string>{
                           "system GameCenter::Error INI GameCenter System. Exctension should be in PACKAGE",
                           "system GameCenter::submitScoreToLeaderBoard board 1234.9",
                           "system GameCenter::takeAchievement medal 100"}));
  EXPECT_EQ(seen, (std::vector<std::string>{"gamecenter_score_report_failed", "gamecenter_achievement_report_failed",
                                            "gamecenter_leaderboard_view_close",
                                            "gamecenter_achievements_view_close"}));
}

TEST(GameCenterModule, ReportsWholeScoresAndRepeatsAQueuedCallOnceAfterSignIn) {
  testsupport::StartupHarness h;
  registerFake("GameCenter");
  auto& gc = ZuvoTandrilGameCenterModule::instance();
  gc.ini();
  ASSERT_TRUE(gc.isAvailable());
  // Drops whatever ini() sent, so that the lists below start with the score.
  FakeExtension::calls.clear();

  FakeExtension::signedIn = true;
  // The fraction is cut off, not rounded: 99.8 is reported as 99.
  gc.submitScoreToLeaderBoard("board", 99.8);
  EXPECT_EQ(FakeExtension::calls, std::vector<std::string>{R"(reportScore {"leaderboard":"board","score":99})"});

  FakeExtension::calls.clear();
  FakeExtension::signedIn = false;
  int failed = 0;
  gc.addEventListener(Events::GAMECENTER_SCORE_REPORT_FAILED, [&](rt::Event&) { ++failed; });
  // Signed out, the module asks for a sign-in and keeps the score back. That is not a failure, so
  // `failed` stays 0 until the last call.
  gc.submitScoreToLeaderBoard("board", 5);
  EXPECT_EQ(FakeExtension::calls, std::vector<std::string>{"authenticate"});
  FakeExtension::signedIn = true;
  FakeExtension::last->dispatchEventWith("signed_in");
  FakeExtension::last->dispatchEventWith("signed_in");  // a second sign-in repeats nothing
  EXPECT_EQ(FakeExtension::calls,
            (std::vector<std::string>{"authenticate", R"(reportScore {"leaderboard":"board","score":5})"}));
  EXPECT_EQ(failed, 0);

  FakeExtension::signedIn = false;
  gc.submitScoreToLeaderBoard("board", 5, nullptr, true);  // no login asked for: fails at once
  EXPECT_EQ(failed, 1);
}

TEST(RateBoxModule, CountsLaunchesAndSetsThePromptUpFromTheThird) {
  testsupport::StartupHarness h;
  auto& addons = ZuvoTandrilGameFrameworkAddons::instance();
  addons.ini(nullptr, "1", std::nullopt, std::nullopt, testsupport::descriptor("Rate.Me"));
  registerFake("RateBox");
  // Starting from 1, the first ini() counts to 2 and sets nothing up; the second reaches 3, where
  // the prompt is set up.
  addons.setLocalStore("opened", 1);
  auto& ratebox = ZuvoTandrilRateBoxModule2::instance();
  ratebox.ini();
  EXPECT_EQ(addons.getLocalStore("opened"), 2);
  EXPECT_FALSE(ratebox.isSetUp());
  ratebox.ini();
  EXPECT_EQ(addons.getLocalStore("opened"), 3);
  EXPECT_TRUE(ratebox.isSetUp());
  // Setting the prompt up may have sent commands; clearing them leaves only the one from rate().
  FakeExtension::calls.clear();
  ratebox.rate();
  EXPECT_EQ(FakeExtension::calls, std::vector<std::string>{"show"});
}

}  // namespace
