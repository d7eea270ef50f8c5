/*
 * Drives the mobile Facebook wrapper against a fake native extension that records what it is asked
 * and answers only when the test tells it to. Requests to the graph go through a queue with one in
 * flight; each respond() or fail() ends that one and lets the next go out, so the recorded paths
 * show the order. Login notices take the same event route and can put failed requests back in the
 * queue. The fake must be registered before the wrapper's singleton is first asked for, because
 * its creation throws without the extension.
 */
#include <gtest/gtest.h>

#include "ZuvoTandrilGameFrameworkAddonsEvents.h"
#include "support/FakeExtensions.h"
#include "tandril/extensions/StartedServices.h"
#include "tandril/extensions/ZuvoTandrilFaceBookMobile.h"

namespace {

using tandril::extensions::FacebookExtension;
using tandril::extensions::FacebookShareLinkContent;
using tandril::extensions::ZuvoTandrilFaceBookMobile;
using Events = ZuvoTandrilGameFrameworkAddonsEvents;
using Lines = std::vector<std::string>;

// Graph paths are kept apart from the other calls, so a test can compare the request queue without
// login and event lines in between. Nothing is answered on its own: a request stays in flight
// until respond() or fail() is called.
class FakeFacebook : public FacebookExtension {
 public:
  bool graph = true;
  // logInWithReadPermissions() and logOut() only record their call and leave this flag alone; it
  // changes through loginAnswer() or by hand in a test.
  bool loggedIn = false;
  Lines calls;
  Lines requests;
  void init(const std::string& id) override { calls.push_back("init " + id); }
  bool hasGraph() const override { return graph; }
  void setGraphVersion(const std::string& v) override { calls.push_back("version " + v); }
  void graphRequest(const std::string& path) override { requests.push_back(path); }
  std::string keyHash() const override { return "HASH"; }
  void logEvent(const std::string& name) override { calls.push_back("event " + name); }
  bool isLoggedIn() const override { return loggedIn; }
  std::string accessToken() const override { return "access-token-xyz"; }
  void logOut() override { calls.push_back("logOut"); }
  void logInWithReadPermissions(const std::vector<std::string>& p) override {
    std::string line = "logIn";
    // Joins the permissions into one line, so that their order is compared too.
    for (auto& each : p) line += " " + each;
    calls.push_back(line);
  }
  // Reports success at once and drops the handler, so a test sees only the immediate return value.
  bool appInvite(const std::string& url, const std::string& image, Handler) override {
    calls.push_back("invite " + url + " " + image);
    return true;
  }
  bool shareLink(const FacebookShareLinkContent& c, Handler) override {
    calls.push_back("share " + c.contentTitle + "|" + c.contentURL + "|" + c.imageURL + "|" + c.contentDescription);
    return true;
  }
  void respond(const std::string& json) { dispatchEventWith(GRAPH_RESPONSE, false, {{"json", json}}); }
  void fail(const std::string& json) { dispatchEventWith(GRAPH_ERROR, false, {{"json", json}}); }
  // The flag is set before the event goes out, so a listener that asks isLoggedIn() while handling
  // the notice already sees the new state. Any notice but LOGIN_DONE leaves the fake logged out.
  void loginAnswer(const char* notice) {
    loggedIn = std::string(notice) == LOGIN_DONE;
    dispatchEventWith(notice);
  }
};

// Builds one page of an answer as JSON text. friends({"3"}, url) gives a data array with id "3"
// and name "friend 3", and paging.next set to url. Without a link the paging key is left out
// altogether, which marks the last page.
std::string friends(std::initializer_list<const char*> ids, const std::string& next = "") {
  rt::Record data = rt::Record::array();
  for (const char* id : ids) data.push_back({{"id", id}, {"name", std::string("friend ") + id}});
  rt::Record page{{"data", data}};
  if (!next.empty()) page["paging"] = {{"next", next}};
  return page.dump();
}

std::vector<std::string> idsOf(const ZuvoTandrilFaceBookMobile::Users& users) {
  std::vector<std::string> out;
  for (auto& u : users) out.push_back(u->id());
  return out;
}

// Members are built in the order they are declared: the services start, then the fake is
// registered, and only then does the constructor body ask for the singleton. The listeners note
// each event by its type, so tests can check both the order and the number of events.
class FaceBookMobile : public ::testing::Test {
 protected:
  FaceBookMobile() {
    for (const char* type : {Events::FACEBOOK_ON_USER_INFO_READY, Events::FACEBOOK_ON_FRINEDS_LIST_READY})
      fb().addEventListener(type, [this, type](rt::Event&) { events.push_back(type); });
  }
  ZuvoTandrilFaceBookMobile& fb() { return ZuvoTandrilFaceBookMobile::instance(); }

  testsupport::StartedServices s;
  std::shared_ptr<FakeFacebook> fake = testsupport::installExtension<FakeFacebook>(FacebookExtension::KEY);
  Lines events;
  static constexpr const char* kMe = "/me?fields=id,name,email&metadata=0";
  static constexpr const char* kFriends = "/me/friends?fields=id,name,email&metadata=0";
};

TEST(FaceBookMobileCreation, FailsWhileTheExtensionIsMissing) {
  testsupport::StartedServices s;
  EXPECT_THROW(ZuvoTandrilFaceBookMobile::instance(), std::runtime_error);
  // The second attempt throws as well, so a failed creation leaves no half-built instance behind
  // for later callers.
  EXPECT_THROW(ZuvoTandrilFaceBookMobile::instance(), std::runtime_error);
  EXPECT_THROW(ZuvoTandrilGameFrameworkAddons::instance().facebook(), std::runtime_error);
}

TEST_F(FaceBookMobile, InitWithALoginLoadsTheRecordThenTheFriends) {
  // Has to be set before init(), which loads the player's record and friends only when a login
  // already exists.
  fake->loggedIn = true;
  fb().init("app-1");
  EXPECT_EQ(fake->calls, (Lines{"init app-1", "version v2.6"}));
  EXPECT_TRUE(fb().isSupport());
  EXPECT_EQ(fake->requests, Lines{kMe});  // the friends request waits behind it
  fake->respond(R"({"id":"42","name":"Bear","email":"bear@example.org"})");
  EXPECT_EQ(fake->requests, (Lines{kMe, kFriends}));
  ASSERT_NE(fb().me(), nullptr);
  EXPECT_EQ(fb().me()->name(), "Bear");
  fake->respond(friends({"1", "2"}));
  EXPECT_EQ(idsOf(fb().friendsWhoPlayToo()), (Lines{"1", "2"}));
  EXPECT_EQ(events, (Lines{Events::FACEBOOK_ON_USER_INFO_READY, Events::FACEBOOK_ON_FRINEDS_LIST_READY}));
  EXPECT_EQ(fb().token(), "access-token-xyz");
  EXPECT_EQ(fb().appID(), "app-1");
  EXPECT_TRUE(s.h.logged("hash key = HASH"));
  // The key hash may appear in the log, but the access token must not, so every line is searched
  // for it.
  for (const std::string& line : s.lines()) EXPECT_EQ(line.find("access-token-xyz"), std::string::npos) << line;
}

TEST_F(FaceBookMobile, FriendsOnThreePagesArriveInOrderWithOneEvent) {
  fb().init("app");
  const std::string graph = "https://graph.facebook.com/v2.6";
  Lines listed;
  int lists = 0;
  fb().getFriendsInfo("", [&](const auto& users) {
    ++lists;
    listed = idsOf(users);
  });
  // The link to the next page is a full address, while graphRequest() takes a path. The wrapper
  // cuts off the host and version, so ".../v2.6/me/friends?after=A" is requested as
  // "/me/friends?after=A".
  fake->respond(friends({"1", "2"}, graph + "/me/friends?after=A"));
  fake->respond(friends({"3"}, graph + "/me/friends?after=B"));
  // Two pages have arrived, yet the event waits for the last one; listeners would otherwise see a
  // partial list.
  EXPECT_TRUE(events.empty());
  fake->respond(friends({"4", "5"}));
  EXPECT_EQ(fake->requests, (Lines{kFriends, "/me/friends?after=A", "/me/friends?after=B"}));
  EXPECT_EQ(listed, (Lines{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(lists, 1);
  EXPECT_EQ(events, Lines{Events::FACEBOOK_ON_FRINEDS_LIST_READY});
  // A new first page starts the list anew; an answer without "paging" ends it.
  fb().getFriendsInfo();
  fake->respond(friends({"9"}));
  EXPECT_EQ(idsOf(fb().friendsWhoPlayToo()), Lines{"9"});
}

TEST_F(FaceBookMobile, AnErrorOnTheSecondPageKeepsTheFirst) {
  fb().init("app");
  std::string error;
  fb().getFriendsInfo("", nullptr, [&](const std::string& e) { error = e; });
  fake->respond(friends({"1", "2"}, "https://graph.facebook.com/v2.6/me/friends?after=A"));
  fake->fail(R"({"error":{"code":100,"message":"bad"}})");
  // The handler gets a fixed text, not the message inside the answer. The list event is still
  // raised, and the friends from the page that did arrive stay readable.
  EXPECT_EQ(error, "On Error");
  EXPECT_EQ(events, Lines{Events::FACEBOOK_ON_FRINEDS_LIST_READY});
  EXPECT_EQ(idsOf(fb().friendsWhoPlayToo()), (Lines{"1", "2"}));
}

TEST_F(FaceBookMobile, AnExpiredLoginLetsTheWaitingRequestGoFirstAndRetriesAfterANewLogin) {
  // The code counts as an expired login both as the number 190 and as the string "-1", so both
  // JSON types have to be understood.
  for (const char* code : {"190", "\"-1\""}) {
    SCOPED_TRACE(code);
    fake->requests.clear();
    fake->calls.clear();
    // The first pass ends logged in. Without this reset, init() in the second pass would load the
    // record and friends by itself and upset the expected requests.
    fake->loggedIn = false;
    fb().init("app");
    fb().getFriendsInfo();  // fails below with an expired login
    // Cleared again after init(), so that only the calls caused by the expired login are compared
    // below.
    fake->calls.clear();
    int errors = 0;
    fb().getFriendsInfo("/me/friends?after=Z", nullptr, [&](const std::string&) { ++errors; });
    fake->fail(std::string(R"({"error":{"code":)") + code + "}}");
    EXPECT_EQ(fake->requests, (Lines{kFriends, "/me/friends?after=Z"}));  // sent at once
    EXPECT_EQ(fake->calls, (Lines{"event login", "logIn public_profile user_friends email user_games_activity"}));
    fake->loginAnswer(FacebookExtension::LOGIN_DONE);
    // The failed request is submitted again behind the one in flight, never beside it,
    // and the login's own record and friends requests queue after it.
    EXPECT_EQ(fake->requests.size(), 2u);
    fake->respond(friends({"7"}));
    EXPECT_EQ(fake->requests, (Lines{kFriends, "/me/friends?after=Z", kFriends}));
    // An empty object is a valid answer without further pages. Five requests were sent in all: the
    // first ended with the error, and the four answers from here and above end the others, which
    // leaves the queue idle.
    fake->respond("{}");
    fake->respond("{}");
    EXPECT_EQ(fake->requests, (Lines{kFriends, "/me/friends?after=Z", kFriends, kMe, kFriends}));
    fake->respond("{}");
    EXPECT_FALSE(fb().requestInFlight());
    EXPECT_EQ(errors, 0);
  }
}

TEST_F(FaceBookMobile, OtherErrorCodesGoToTheErrorHandlerAndAFailedLoginToo) {
  fb().init("app");
  int errors = 0;
  fb().getFriendsInfo("", nullptr, [&](const std::string&) { ++errors; });
  // Code 100 is no login problem, so the handler runs at once and no login is started.
  fake->fail(R"({"error":{"code":100}})");
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(fake->calls, (Lines{"init app", "version v2.6"}));
  fb().getFriendsInfo("", nullptr, [&](const std::string&) { ++errors; });
  fake->fail(R"({"error":{"code":190}})");
  // With code 190 the handler is held back while the login is open. The cancelled login rules out
  // a retry, so only now does the count go from 1 to 2.
  fake->loginAnswer(FacebookExtension::LOGIN_CANCELLED);
  EXPECT_EQ(errors, 2);
  fake->fail("not json");  // nothing is in flight: ignored
  EXPECT_EQ(errors, 2);
}

TEST_F(FaceBookMobile, LoginWhileLoggedInOrPendingAsksOnceAndLogoutAlwaysAnswersTrue) {
  fb().init("app");
  fake->calls.clear();
  Lines answers;
  fb().login([&](bool ok) { answers.push_back(ok ? "first true" : "first false"); });
  fb().login([&](bool ok) { answers.push_back(ok ? "second true" : "second false"); });
  // Both calls log the event, but the second finds a login pending and only adds its callback; the
  // permission dialog is requested once.
  EXPECT_EQ(fake->calls,
            (Lines{"event login", "logIn public_profile user_friends email user_games_activity", "event login"}));
  fake->loginAnswer(FacebookExtension::LOGIN_DONE);
  EXPECT_EQ(answers, (Lines{"first true", "second true"}));
  EXPECT_EQ(fake->requests, Lines{kMe});  // once, the friends behind it
  fake->calls.clear();
  fb().login([&](bool) { answers.push_back("third"); });
  EXPECT_EQ(fake->calls, Lines{"event login"});
  // With a login in place the event is logged and nothing else happens; the third callback is not
  // run, so the count stays at 2.
  EXPECT_EQ(answers.size(), 2u);

  // The login is taken away by hand, so logout() runs with none left and still answers true. The
  // token and the application id are empty afterwards.
  fake->loggedIn = false;
  bool out = false;
  fb().logout([&](bool ok) { out = ok; });
  EXPECT_TRUE(out);
  EXPECT_EQ(fake->calls.back(), "event logout");
  EXPECT_EQ(fb().token(), std::nullopt);
  EXPECT_EQ(fb().appID(), std::nullopt);
}

TEST_F(FaceBookMobile, WithoutAGraphObjectRequestsAndLoginsAreDropped) {
  // The flag is read when a request or login is made, so it works although the wrapper already
  // exists. Neither the success nor the error handler hears of a dropped request.
  fake->graph = false;
  bool called = false;
  fb().login([&](bool) { called = true; });
  fb().getFriendsInfo(
      "", [&](const auto&) { called = true; }, [&](const std::string&) { called = true; });
  EXPECT_FALSE(called);
  EXPECT_TRUE(fake->requests.empty());
  EXPECT_TRUE(fake->calls.empty());
  // Invites and shares do not depend on the graph object and reach the extension even now.
  EXPECT_TRUE(fb().invite("https://x.example/", "https://x.example/i.png"));
  EXPECT_TRUE(fb().share("https://x.example/", "https://x.example/i.png", "T", "D"));
  EXPECT_EQ(fake->calls, (Lines{"event invite", "invite https://x.example/ https://x.example/i.png", "event share",
                                "share T|https://x.example/|https://x.example/i.png|D"}));
}

}  // namespace
