/*
 * Drives the Game Center module through a fake extension and compares what comes out of it: the
 * calls the fake receives, the framework events raised, and the log lines and actions kept by the
 * started services. The fixture collects the events, and start() brings the module up with the
 * sign-in answered or still pending. A request made with nobody signed in goes on a waiting list,
 * and the next sign-in outcome either sends that list or fails it. The view and reset tests also
 * follow the busy overlay, which lies on a target sprite until a closing event, a reset result or
 * a sign-in outcome takes it away.
 */
#include <gtest/gtest.h>

#include "ZuvoTandrilGameFrameworkAddonsEvents.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "tandril/extensions/FakeGameCenter.h"
#include "tandril/extensions/StartedServices.h"
#include "tandril/extensions/ZuvoTandrilGameCenterModule.h"
#include "tandril/ui/ZuvoTandrilBusySprite.h"

namespace {

using tandril::extensions::GameCenterExtension;
using tandril::extensions::ZuvoTandrilGameCenterModule;
using testsupport::FakeGameCenter;
using Events = ZuvoTandrilGameFrameworkAddonsEvents;
using Lines = std::vector<std::string>;

// The fixture listens to all ten types, so comparing the whole events list also proves that none
// of the others was raised and that nothing came twice.
const char* const kAllEvents[] = {
    Events::GAMECENTER_LEADERBOARD_VIEW_OPENED,      Events::GAMECENTER_LEADERBOARD_VIEW_CLOSED,
    Events::GAMECENTER_ACHIEVEMENTS_VIEW_OPENED,     Events::GAMECENTER_ACHIEVEMENTS_VIEW_CLOSED,
    Events::GAMECENTER_SCORE_REPORT_SUCCEEDED,       Events::GAMECENTER_SCORE_REPORT_FAILED,
    Events::GAMECENTER_ACHIEVEMENT_REPORT_SUCCEEDED, Events::GAMECENTER_ACHIEVEMENT_REPORT_FAILED,
    Events::GAMECENTER_ACHIEVEMENT_RESET_SUCCEEDED,  Events::GAMECENTER_ACHIEVEMENT_RESET_FAILED};

class GameCenter : public ::testing::Test {
 protected:
  // The body runs after the members are built, so gc and events are ready here. The lambda copies
  // type because the loop variable changes on each pass, while this gives it the shared events
  // list.
  GameCenter() {
    for (const char* type : kAllEvents) gc.addEventListener(type, [this, type](rt::Event&) { events.push_back(type); });
  }
  // Starts the module over the fake, signed in or with the sign-in left pending.
  FakeGameCenter& start(bool signedIn) {
    // The fake has to be installed before ini, because ini is where the module looks the extension
    // up. FakeGameCenter::last is read only after that.
    FakeGameCenter::install();
    gc.ini();
    FakeGameCenter& fake = *FakeGameCenter::last;
    if (signedIn) fake.answerSignIn(true);
    // Drops what the set-up left behind, so that a test's expectations begin with its own
    // requests. The events list needs no clearing, as a sign-in outcome raises none of the ten
    // listened types.
    fake.calls.clear();
    s.clear();
    return fake;
  }
  // False when there is no overlay at all; otherwise the overlay's parent must be this very
  // container, not merely some container.
  bool overlayOn(const rt::DisplayObjectContainer& target) const {
    return gc.busySprite() && gc.busySprite()->parent() == &target;
  }

  // Members are built in the order they are declared and destroyed in reverse, so the services are
  // up before instance() is called and outlive the events and the target.
  testsupport::StartedServices s;
  ZuvoTandrilGameCenterModule& gc = ZuvoTandrilGameCenterModule::instance();
  std::vector<std::string> events;
  std::shared_ptr<rt::Sprite> target = std::make_shared<rt::Sprite>();
};

TEST_F(GameCenter, WithoutTheExtensionLogsAtIniAndAnswersEveryRequestAtOnce) {
  // No fake is installed here, so the lookup in ini fails. It writes two lines and leaves the
  // module unavailable, but does not throw.
  gc.ini();
  EXPECT_EQ(s.lines(), (Lines{"system Error: class com.pogglewood.ane.gamecenter.GameCenterExtension is not exist",
                              "system GameCenter::Error INI GameCenter System. Exctension should be in PACKAGE"}));
  EXPECT_FALSE(gc.available());
  s.clear();
  // Without an extension no sign-in can ever answer, so nothing is put on the waiting list: each
  // of the five calls raises its own event before it returns.
  gc.submitScoreToLeaderBoard("board", 12.5);
  gc.takeAchievement("medal", 100);
  gc.showLeaderBoard("board", target.get());
  EXPECT_EQ(gc.busySprite(), nullptr);  // no overlay for a view that cannot open
  gc.showAchievements(target.get());
  gc.resetAchievements(target.get());
  EXPECT_EQ(gc.busySprite(), nullptr);  // the reset's overlay goes with its immediate failure
  // The two view requests answer with their closed event, since a view has only opened and closed
  // events and no failed one.
  EXPECT_EQ(events, (Lines{Events::GAMECENTER_SCORE_REPORT_FAILED, Events::GAMECENTER_ACHIEVEMENT_REPORT_FAILED,
                           Events::GAMECENTER_LEADERBOARD_VIEW_CLOSED, Events::GAMECENTER_ACHIEVEMENTS_VIEW_CLOSED,
                           Events::GAMECENTER_ACHIEVEMENT_RESET_FAILED}));
  EXPECT_EQ(s.lines(),
            (Lines{"system GameCenter::submitScoreToLeaderBoard board 12.5",
                   "system GameCenter::gamecenter_score_report_failed", "system GameCenter::takeAchievement medal 100",
                   "system GameCenter::gamecenter_achievement_report_failed",
                   "system GameCenter::showLeaderBoard board", "system GameCenter::gamecenter_leaderboard_view_close",
                   "system GameCenter::showAchievements", "system GameCenter::gamecenter_achievements_view_close",
                   "system GameCenter::resetAchievements", "system GameCenter::gamecenter_achievement_reset_failed"}));
  // Actions are recorded for requests that reach the extension; here there is none, so the list
  // stays empty although five requests were logged.
  EXPECT_TRUE(s.actions().empty());
  EXPECT_FALSE(gc.isUserAuthenticated());
}

TEST_F(GameCenter, SignInAtIniSucceedsFailsOrFindsNoGameCenterOnTheDevice) {
  // One row is one run of ini: what the device offers, how the sign-in is answered, and the exact
  // calls, actions and log lines that must follow.
  struct Case {
    bool onDevice;
    int outcome;  // 1 success, 0 failure, -1 none raised
    Lines calls;
    Lines actions;
    Lines lines;
  };
  const Case cases[] = {
      {true,
       1,
       {"banners on", "authenticate"},
       {"gamecenter_logined"},
       {"system GameCenter::User is not login. Trying to login...", "system GameCenter::authenticationSucceeded"}},
      {true,
       0,
       {"banners on", "authenticate"},
       {"gamecenter_logout"},
       {"system GameCenter::User is not login. Trying to login...", "system GameCenter:: authenticationFailed"}},
      // The extension is there but Game Center is not: one failed sign-in at once, no listener.
      {false,
       1,
       {"banners on"},
       {"gamecenter_logout"},
       {"system GameCenter::User is not login. Trying to login...", "system GameCenter:: authenticationFailed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.back());
    // The services and the module are shared by all rows, so the log and actions of the row before
    // must go first.
    s.clear();
    FakeGameCenter::install(c.onDevice);
    gc.ini();
    FakeGameCenter& fake = *FakeGameCenter::last;
    // In the third row the fake still reports a success, yet the expected log holds only the
    // failure raised by ini, which proves that the module is not listening to the extension.
    if (c.outcome >= 0) fake.answerSignIn(c.outcome == 1);
    EXPECT_EQ(fake.calls, c.calls);
    EXPECT_EQ(s.actions(), c.actions);
    EXPECT_EQ(s.lines(), c.lines);
    // Availability follows the device and not the sign-in: the second row fails to sign in and is
    // still available.
    EXPECT_EQ(gc.available(), c.onDevice);
    fake.removeAllEventListeners();  // the next case starts a fresh extension
  }
}

TEST_F(GameCenter, ASignedInPlayerIsSentToAtOnceWithTheScoreCutAndThePercentageHeldInRange) {
  FakeGameCenter& fake = start(true);
  // The fraction is cut, not rounded: 99.9 goes out as 99. The next score, 1e12, does not fit a
  // 32-bit integer and is held at the largest one, 2147483647.
  gc.submitScoreToLeaderBoard("board", 99.9);
  gc.submitScoreToLeaderBoard("board", 1e12);
  gc.takeAchievement("medal.01", 100);
  // A percentage above the range is held at its top, so 250 is sent as 100.
  gc.takeAchievement("medal.02", 250);
  EXPECT_EQ(fake.calls, (Lines{"score board 99", "score board 2147483647", "achievement medal.01 100",
                               "achievement medal.02 100"}));
  // The actions are already there before the extension has reported a result, so they record the
  // sending and not its success.
  EXPECT_EQ(s.actions(), (Lines{"gamecenter_submit_score_board", "gamecenter_submit_score_board",
                                "gamecenter_take_medal_medal.01", "gamecenter_take_medal_medal.02"}));
  EXPECT_EQ(gc.waiting(), 0u);
  // Sending raised no event by itself. The two events expected below come only from these reports,
  // which the module passes on under its own event names.
  fake.raise(GameCenterExtension::SCORE_REPORT_SUCCEEDED);
  fake.raise(GameCenterExtension::ACHIEVEMENT_REPORT_FAILED);
  EXPECT_EQ(events, (Lines{Events::GAMECENTER_SCORE_REPORT_SUCCEEDED, Events::GAMECENTER_ACHIEVEMENT_REPORT_FAILED}));
}

TEST_F(GameCenter, RequestsDuringAPendingSignInWaitAndAreSentOnceEachInOrderAfterIt) {
  FakeGameCenter& fake = start(false);
  fake.answerSignIn(false);  // the sign-in of ini failed; nobody is signed in
  fake.calls.clear();
  // The first request that has to wait starts the list and its sign-in; the two after it only
  // join.
  gc.submitScoreToLeaderBoard("board", 10);
  gc.takeAchievement("medal.01", 100);
  gc.takeAchievement("medal.02", 100);
  EXPECT_EQ(fake.calls, Lines{"authenticate"});  // one sign-in for the whole list
  EXPECT_EQ(gc.waiting(), 3u);
  // The success sends the list in the order the requests were made, so the fake's calls grow from
  // one to four.
  fake.answerSignIn(true);
  EXPECT_EQ(fake.calls,
            (Lines{"authenticate", "score board 10", "achievement medal.01 100", "achievement medal.02 100"}));
  EXPECT_EQ(gc.waiting(), 0u);
  fake.answerSignIn(true);  // a later outcome replays nothing
  EXPECT_EQ(fake.calls.size(), 4u);
  // The fake raised no report results, and neither waiting nor replaying raises an event of its
  // own.
  EXPECT_TRUE(events.empty());
}

TEST_F(GameCenter, AFailedSignInFailsEachWaitingRequestOnceAndDropsTheList) {
  FakeGameCenter& fake = start(false);
  gc.takeAchievement("medal.01", 100);
  gc.takeAchievement("medal.02", 100);
  EXPECT_EQ(fake.calls, Lines{"authenticate"});  // the list starts its own sign-in beside the one of ini
  fake.calls.clear();
  // A request made by a listener during the replay joins the list being replayed and goes with it.
  bool asked = false;
  // The flag limits the listener to one extra request, made while the failure of medal.01 is being
  // delivered.
  gc.addEventListener(Events::GAMECENTER_ACHIEVEMENT_REPORT_FAILED, [&](rt::Event&) {
    if (!asked) gc.takeAchievement("medal.03", 100);
    asked = true;
  });
  fake.answerSignIn(false);
  // Three requests but two failures: medal.01 and medal.02 fail once each, while medal.03, added
  // during the replay, is dropped with the list and gets no event.
  EXPECT_EQ(events,
            (Lines{Events::GAMECENTER_ACHIEVEMENT_REPORT_FAILED, Events::GAMECENTER_ACHIEVEMENT_REPORT_FAILED}));
  // The request made during the replay found a list still in place, so it started no sign-in.
  EXPECT_TRUE(fake.calls.empty());
  EXPECT_EQ(gc.waiting(), 0u);
  // The list is gone: the next request that must wait starts a new sign-in.
  gc.submitScoreToLeaderBoard("board", 3);
  EXPECT_EQ(fake.calls, Lines{"authenticate"});
  // withoutLogin fails at once and starts nothing.
  gc.submitScoreToLeaderBoard("board", 3, nullptr, true);
  EXPECT_EQ(fake.calls, Lines{"authenticate"});
  EXPECT_EQ(events.back(), Events::GAMECENTER_SCORE_REPORT_FAILED);
}

TEST_F(GameCenter, AReplayedRequestThatThrowsIsLoggedAndTheReplayGoesOn) {
  FakeGameCenter& fake = start(false);
  // The order matters: the score has to come first, so that the reset behind it shows the replay
  // surviving the exception.
  gc.submitScoreToLeaderBoard("board", 1);
  gc.resetAchievements(target.get());
  fake.failReports = true;
  fake.calls.clear();
  s.clear();
  fake.answerSignIn(true);
  // The refused score leaves no call behind, so the reset is the only one recorded.
  EXPECT_EQ(fake.calls, Lines{"reset"});
  // Looks for the one line instead of comparing the whole log, because the sign-in and the replay
  // write lines of their own.
  EXPECT_NE(std::find(s.lines().begin(), s.lines().end(), "system Error: report refused"), s.lines().end());
}

TEST_F(GameCenter, TheBusyOverlayCoversEachViewUntilItCloses) {
  FakeGameCenter& fake = start(true);
  gc.showLeaderBoard("board", target.get());
  ASSERT_TRUE(overlayOn(*target));
  // Kept to compare identity: the second request must leave this same sprite in place, not swap it
  // for a new one.
  auto first = gc.busySprite();
  gc.showAchievements(target.get());  // a second request keeps the one overlay
  EXPECT_EQ(gc.busySprite(), first);
  EXPECT_EQ(target->numChildren(), 1);
  // The opened event is passed on but leaves the overlay alone; only the closed event takes it off
  // the target.
  fake.raise(GameCenterExtension::LEADERBOARD_VIEW_OPENED);
  EXPECT_TRUE(overlayOn(*target));
  fake.raise(GameCenterExtension::LEADERBOARD_VIEW_CLOSED);
  EXPECT_EQ(gc.busySprite(), nullptr);
  EXPECT_EQ(target->numChildren(), 0);
  fake.raise(GameCenterExtension::ACHIEVEMENTS_VIEW_CLOSED);  // finds none
  // Sharing one overlay does not merge the requests: both views are still asked for, and each
  // records its action.
  EXPECT_EQ(fake.calls, (Lines{"leaderboard board", "achievements"}));
  EXPECT_EQ(s.actions(), (Lines{"gamecenter_view_leaderboard_board", "gamecenter_view_medals"}));
  EXPECT_EQ(events, (Lines{Events::GAMECENTER_LEADERBOARD_VIEW_OPENED, Events::GAMECENTER_LEADERBOARD_VIEW_CLOSED,
                           Events::GAMECENTER_ACHIEVEMENTS_VIEW_CLOSED}));

  // Without a target the overlay goes on the display root's stage.
  gc.showAchievements();
  ASSERT_TRUE(overlayOn(s.h.renderer->stage()));
  // A sign-in outcome while a view is open removes it too.
  fake.answerSignIn(true);
  EXPECT_EQ(gc.busySprite(), nullptr);
}

TEST_F(GameCenter, AWaitingResetShowsItsOverlayAgainOnReplay) {
  FakeGameCenter& fake = start(false);
  gc.resetAchievements(target.get());
  // The overlay appears as soon as the reset is asked for, while the request itself is still
  // waiting for a sign-in.
  EXPECT_TRUE(overlayOn(*target));
  fake.answerSignIn(true);  // removes the overlay, the replayed reset shows it again
  EXPECT_TRUE(overlayOn(*target));
  EXPECT_EQ(fake.calls, (Lines{"authenticate", "reset"}));
  fake.calls.clear();
  // A reset opens no view, so its result is what ends the overlay.
  fake.raise(GameCenterExtension::ACHIEVEMENT_RESET_SUCCEEDED);
  EXPECT_EQ(gc.busySprite(), nullptr);

  gc.resetAchievements(target.get(), false);  // still signed in: straight to the extension
  fake.authenticated = false;
  gc.resetAchievements(target.get());  // joins no list: the overlay of the first is on show
  EXPECT_EQ(fake.calls, (Lines{"reset", "authenticate"}));
  fake.answerSignIn(false);
  // The failed sign-in alone removes the overlay; the extension has reported nothing about the
  // reset.
  EXPECT_EQ(gc.busySprite(), nullptr);
  EXPECT_EQ(events,
            (Lines{Events::GAMECENTER_ACHIEVEMENT_RESET_SUCCEEDED, Events::GAMECENTER_ACHIEVEMENT_RESET_FAILED}));
}

}  // namespace
