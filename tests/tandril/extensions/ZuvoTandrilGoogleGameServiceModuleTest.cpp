/*
 * Checks the Google game services module against a fake extension that writes down each call it
 * gets. The fixture's start() installs the fake, runs init and then dispatches the INIT event with
 * a status, and that status decides whether the module reacts to later sign-in events. The tests
 * cover a missing extension, each status with the silent sign-in that may follow, and the
 * operations before and after sign-in. There is no waiting list here: an operation called with
 * nobody signed in is dropped.
 */
#include <gtest/gtest.h>

#include "tandril/extensions/StartedServices.h"
#include "tandril/extensions/ZuvoTandrilGoogleGameServiceModule.h"

namespace {

using tandril::extensions::GoogleGameServicesExtension;
using tandril::extensions::NativeExtensions;
using tandril::extensions::ZuvoTandrilGoogleGameServiceModule;
using Lines = std::vector<std::string>;

class FakeGameServices : public GoogleGameServicesExtension {
 public:
  // Set by the factory when the extension is created, so a test can use it only after init has
  // run.
  static inline std::shared_ptr<FakeGameServices> last;
  static void install() {
    // Registers a factory and not an object: each time it runs it makes a new fake with an empty
    // call list and replaces last.
    NativeExtensions::add(tandril::extensions::NativeExtensions::className(KEY),
                          [] { return last = std::make_shared<FakeGameServices>(); });
  }
  // Changed by the tests alone. signIn() just records that it was called, so asking for a sign-in
  // does not make the player signed in.
  bool signedIn = false;
  Lines calls;
  void initialize(bool flag) override { calls.push_back(std::string("initialize ") + (flag ? "true" : "false")); }
  bool isSignedIn() const override { return signedIn; }
  void signIn() override { calls.push_back("signIn"); }
  void showAchievements() override { calls.push_back("achievements"); }
  void unlockAchievement(const std::string& id) override { calls.push_back("unlock " + id); }
  void showLeaderboard(const std::string& id) override { calls.push_back("leaderboard " + id); }
  // Written with traceText, so a fraction shows in the record: 12.5 appears as "12.5".
  void submitScore(const std::string& id, double score) override {
    calls.push_back("score " + id + " " + tandril::extensions::traceText(score));
  }
};

class GoogleGameServices : public ::testing::Test {
 protected:
  // The INIT event must follow init, because init is what creates the fake and puts the module's
  // listener on it. The player is still signed out when this returns.
  FakeGameServices& start(int status) {
    FakeGameServices::install();
    module.init();
    FakeGameServices::last->dispatchEventWith(GoogleGameServicesExtension::INIT, false, {{"status", status}});
    return *FakeGameServices::last;
  }
  // Declared before the module so that the services, here for an Android system, are started when
  // instance() is called.
  testsupport::StartedServices s{testsupport::kAndroidSystem};
  ZuvoTandrilGoogleGameServiceModule& module = ZuvoTandrilGoogleGameServiceModule::instance();
};

TEST_F(GoogleGameServices, WithoutTheExtensionInitWritesOneLineAndEveryCallOnlyItsError) {
  module.init();
  EXPECT_EQ(s.lines(), Lines{"ZuvoTandrilGoogleGameServiceModule init Error Error: class "
                             "com.pogglewood.ane.games.GoogleGameServicesExtension is not exist"});
  s.clear();
  // Each operation after the failed init writes the same error line and returns normally, so
  // callers need no check of their own.
  module.submitScoreToLeaderBoard("board", 10);
  module.showAchievements();
  EXPECT_EQ(s.lines(),
            (Lines{"Error: the game services are not initialised", "Error: the game services are not initialised"}));
  EXPECT_FALSE(module.isLogined());
}

TEST_F(GoogleGameServices, InitStatusesAndTheSilentSignIn) {
  struct Case {
    int status;
    const char* line;
    // Whether the module takes notice of sign-in events after this status; in this table it does
    // so for SUCCESS only.
    bool listens;
  };
  using G = GoogleGameServicesExtension;
  // A success and the unknown status 42 both log "null", so the log cannot tell them apart. Only
  // the listens column does.
  const Case cases[] = {
      {G::SUCCESS, "onInit result = null", true},
      {G::SERVICE_MISSING, "onInit result = GameServices.SERVICE_MISSING", false},
      {G::SERVICE_UPDATING, "onInit result = GameServices.SERVICE_UPDATING", false},
      {G::SERVICE_VERSION_UPDATE_REQUIRED, "onInit result = GameServices.SERVICE_VERSION_UPDATE_REQUIRED", false},
      {G::SERVICE_DISABLED, "onInit result = GameServices.SERVICE_DISABLED", false},
      {G::SERVICE_INVALID, "onInit result = GameServices.SERVICE_INVALID", false},
      {42, "onInit result = null", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    s.clear();
    FakeGameServices& fake = start(c.status);
    EXPECT_EQ(s.lines(), Lines{c.line});
    // The platform layer's debug flag is off: the extension is given true.
    EXPECT_EQ(fake.calls, Lines{"initialize true"});
    // Sent for every status. A listening module answers with signIn, which makes two calls;
    // otherwise the count stays at the one initialize call.
    fake.dispatchEventWith(G::TRY_SILENT_LOGIN, false, {{"canDoSilentLogin", false}});
    EXPECT_EQ(fake.calls.size(), c.listens ? 2u : 1u);
    if (c.listens) {
      EXPECT_EQ(fake.calls.back(), "signIn");  // exactly one explicit sign-in
      fake.calls.clear();
      // When a silent login is possible the module leaves the services to connect: it logs that it
      // is waiting and makes no call.
      fake.dispatchEventWith(G::TRY_SILENT_LOGIN, false, {{"canDoSilentLogin", true}});
      EXPECT_TRUE(fake.calls.empty());
      EXPECT_EQ(s.lines().back(), "connecting to Game Services, please wait...");
      fake.dispatchEventWith(G::LOGIN_ERROR, false, {{"message", "no network"}});
      fake.dispatchEventWith(G::LOGIN_CANCELED, false, {{"message", "by player"}});
      fake.dispatchEventWith(G::LOGIN_SUCCESS);
      // Takes the last three log lines as a range. The extra parentheses keep the commas inside
      // the braces from splitting the macro's arguments.
      EXPECT_EQ((Lines{s.lines().end() - 3, s.lines().end()}),
                (Lines{"onLoginError: no network", "onCanceled: by player", "onLoginSuccess"}));
    }
  }
}

TEST_F(GoogleGameServices, OperationsActOnlyForASignedInPlayerAndNothingWaits) {
  FakeGameServices& fake = start(GoogleGameServicesExtension::SUCCESS);
  fake.calls.clear();
  module.submitScoreToLeaderBoard("board", 12.5);
  module.takeAchievement("medal");
  module.showLeaderboard("board");  // asks for a sign-in and opens nothing
  // Three operations give one call: the score and the achievement are dropped without a trace, and
  // only the leaderboard asks for a sign-in.
  EXPECT_EQ(fake.calls, Lines{"signIn"});
  // The flag is set before the event, so the module finds a signed-in player if it asks while
  // handling the success.
  fake.signedIn = true;
  fake.dispatchEventWith(GoogleGameServicesExtension::LOGIN_SUCCESS);
  EXPECT_EQ(fake.calls, Lines{"signIn"});  // the earlier calls were dropped
  EXPECT_TRUE(module.isLogined());
  module.showLeaderboard("board");
  module.showAchievements();
  module.submitScoreToLeaderBoard("board", 12.5);
  module.takeAchievement("medal");
  // Once signed in, the four calls go straight through in order, and the score keeps its fraction.
  EXPECT_EQ(fake.calls, (Lines{"signIn", "leaderboard board", "achievements", "score board 12.5", "unlock medal"}));
}

}  // namespace
