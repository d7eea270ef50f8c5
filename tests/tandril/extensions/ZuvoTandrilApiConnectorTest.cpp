/*
 * Sends the connector's requests over real HTTP to a loopback server and checks both ends: the
 * path and fields that arrive, and the callback that reports the answer. Answers are delivered
 * while frames run, so a test starts its requests, lets settle() run frames until each Outcome has
 * its result, and only then looks at the counts. The fixture points the connector at the server
 * and sets tight limits on time and size. The last test runs without a usable server and also
 * checks which origins may script the page.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "runtime/net/HttpClient.h"
#include "support/FakeExtensions.h"
#include "support/LoopbackHttpServer.h"
#include "tandril/extensions/StartedServices.h"
#include "tandril/extensions/ZuvoTandrilApiConnector.h"

namespace {

using tandril::extensions::ZuvoTandrilApiConnector;
using tandril::extensions::structure::ZuvoTandrilFaceBookUser;
using testsupport::LoopbackHttpServer;
using Fields = std::vector<std::pair<std::string, std::string>>;

// What one operation's callbacks received.
struct Outcome {
  // Counters instead of flags, so that a callback arriving twice shows up as 2.
  int successes = 0;
  int failures = 0;
  rt::Record answer;
  std::string error;
};

// The system is a constructor argument because the layer is started while the members are built;
// the Android tests derive from this class to pass another one.
class ApiConnector : public ::testing::Test {
 protected:
  explicit ApiConnector(const testsupport::System& runtime = testsupport::kIosSystem) : s(runtime) {
    testsupport::changeSettings({{"social_server_host", server.url("")}, {"httpAllowLoopback", true}});
    rt::HttpSettings limits;
    limits.timeoutMs = 2000;  // ample for a loaded machine; only the hanging case waits it out
    // The limit lies between the short answers of these tests and the 5000-character one that has
    // to be refused.
    limits.maxBytes = 2000;
    limits.allowLoopbackHttp = true;
    rt::HttpClient::shared().setSettings(limits);
    player = std::make_shared<ZuvoTandrilFaceBookUser>(
        rt::Record{{"id", "7"}, {"name", "Anna Ko & Co"}, {"email", "anna+pw@example.org"}});
  }

  // The callbacks hold the Outcome by reference, so it must live until its answer has come: call
  // settle() before it goes out of scope.
  ZuvoTandrilApiConnector::Success success(Outcome& o) {
    return [&o](const rt::Record& answer) {
      ++o.successes;
      o.answer = answer;
    };
  }
  ZuvoTandrilApiConnector::Failure failure(Outcome& o) {
    return [&o](const std::string& error) {
      ++o.failures;
      o.error = error;
    };
  }
  // Frames until every outcome has arrived, then a few more (nothing arrives twice).
  void settle(std::initializer_list<Outcome*> outcomes) {
    // The deadline uses real time, so a lost answer ends in a failed count after ten seconds
    // instead of a test that never returns.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    auto done = [&] {
      for (Outcome* o : outcomes)
        if (o->successes + o->failures == 0) return false;
      return true;
    };
    while (!done() && std::chrono::steady_clock::now() < end) {
      // Without frames no callback would run, however long the thread slept.
      s.h.frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    s.h.frames(3);
  }

  // Declared before `s` and therefore destroyed after it, so the server is still there while the
  // layer shuts down.
  LoopbackHttpServer server;
  testsupport::StartedServices s;
  ZuvoTandrilApiConnector::User player;
};

TEST_F(ApiConnector, EachRequestPostsItsFieldsToItsPath) {
  for (const char* path : {"/api/99/7/connect", "/api/99/7/score", "/api/99/7/friends", "/api/notification/set",
                           "/api/notification/delete"})
    server.route(path, {200, R"({"ok":true})"});
  auto& api = ZuvoTandrilApiConnector::instance();
  Outcome a, b, c, d, e;
  api.connect("99", "secret-token", player, success(a), failure(a));
  api.save("99", "secret-token", player, {{"level", 5}}, success(b), failure(b));
  api.getFriendsData("99", "secret-token", player, {"4", "8", "15"}, success(c), failure(c));
  api.activateNatififivation("99", "reg-id-1", "Come back", "Pigs & pears", 3600, success(d), failure(d));
  api.deactivateAllNatififivation("99", "reg-id-1", success(e), failure(e));
  settle({&a, &b, &c, &d, &e});

  auto received = server.received();
  ASSERT_EQ(received.size(), 5u);
  // The five requests are in flight together and may arrive in any order, so they are looked up by
  // path. With exactly five received and five different paths found, none was sent twice.
  std::map<std::string, LoopbackHttpServer::Request> byPath;
  for (auto& r : received) byPath[r.path] = r;
  struct Expected {
    const char* path;
    Fields fields;
  };
  // The fields are compared in alphabetical order. The token goes only with connect; the score and
  // friends requests are given one but do not send it. The data arrives as JSON text in a single
  // field, and the friends' ids joined by commas.
  const Expected expected[] = {
      {"/api/99/7/connect", {{"email", "anna+pw@example.org"}, {"name", "Anna Ko & Co"}, {"token", "secret-token"}}},
      {"/api/99/7/score", {{"data", R"({"level":5})"}, {"os", "ios"}}},
      {"/api/99/7/friends", {{"friends", "4,8,15"}}},
      {"/api/notification/set",
       {{"app_id", "99"},
        {"delay", "3600"},
        {"device_id", "reg-id-1"},
        {"message", "Pigs & pears"},
        {"os", "ios"},
        {"title", "Come back"}}},
      {"/api/notification/delete", {{"app_id", "99"}, {"device_id", "reg-id-1"}}},
  };
  for (const Expected& x : expected) {
    SCOPED_TRACE(x.path);
    ASSERT_EQ(byPath.count(x.path), 1u);
    EXPECT_EQ(byPath[x.path].method, "POST");
    EXPECT_EQ(byPath[x.path].fields, x.fields);
  }
  // The field arrived although the body is empty, so it travels in the address.
  EXPECT_TRUE(byPath["/api/99/7/friends"].body.empty());  // the friends request has no body
  for (Outcome* o : {&a, &b, &c, &d, &e}) {
    EXPECT_EQ(o->successes, 1);
    EXPECT_EQ(o->failures, 0);
    EXPECT_EQ(o->answer, (rt::Record{{"ok", true}}));
  }
  // Neither the token, the player's id nor the device id reaches the log.
  for (const std::string& line : s.lines()) {
    EXPECT_EQ(line.find("secret-token"), std::string::npos) << line;
    EXPECT_EQ(line.find("reg-id-1"), std::string::npos) << line;
    // The id is looked for between slashes, as it stands in the path; a bare 7 could also turn up
    // in a port number.
    EXPECT_EQ(line.find("/7/"), std::string::npos) << line;
  }
  // The one-character id is written as eight asterisks, so the log does not give away its length
  // either.
  EXPECT_TRUE(s.h.logged(server.url("/api/99/********/connect")));
}

TEST_F(ApiConnector, ValuesInThePathAreEncodedAndASingleFriendHasNoComma) {
  // The route is named by its decoded path. Sent raw, the "?" would end the path after the 7 and
  // turn the rest into a query, and the friend's "&" would start a second field called admin.
  server.route("/api/my app/7?x=1/friends", {200, "[]"});
  auto user = std::make_shared<ZuvoTandrilFaceBookUser>(rt::Record{{"id", "7?x=1"}});
  Outcome o;
  ZuvoTandrilApiConnector::instance().getFriendsData("my app", "", user, {"17&admin=1"}, success(o), failure(o));
  settle({&o});
  auto received = server.received();
  ASSERT_EQ(received.size(), 1u);
  // The id's "?" and "=" and the friend's "&" and "=" stay inside their values.
  EXPECT_EQ(received[0].path, "/api/my app/7?x=1/friends");
  EXPECT_EQ(received[0].fields, (Fields{{"friends", "17&admin=1"}}));
  // An empty array is a valid answer: success does not need an object.
  EXPECT_EQ(o.answer, rt::Record::array());
}

TEST_F(ApiConnector, ErrorStatusesMalformedOrWrongShapedAnswersAndTimeOutsFail) {
  const std::string big(5000, 'x');
  struct Case {
    const char* path;
    LoopbackHttpServer::Route route;
  };
  // All of these must end in the same error, whatever the cause. A bare string is valid JSON but
  // neither an object nor an array, and an empty body fails even with status 200. The last route
  // never completes its answer and runs into the time limit.
  const Case cases[] = {
      {"/api/notification/delete", {500, R"({"error":"boom"})"}},
      {"/api/notification/delete", {404, "missing"}},
      {"/api/notification/delete", {200, "plain text"}},
      {"/api/notification/delete", {200, ""}},
      {"/api/notification/delete", {200, R"("just a string")"}},
      {"/api/notification/delete", {200, "{\"truncated\": "}},
      {"/api/notification/delete", {200, "[" + big + "]"}},
      {"/api/notification/delete", {200, "{}", false, true}},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(++n);
    // Setting the route again replaces the previous answer for the same path.
    server.route(c.path, c.route);
    Outcome o;
    ZuvoTandrilApiConnector::instance().deactivateAllNatififivation("1", "dev", success(o), failure(o));
    settle({&o});
    EXPECT_EQ(o.successes, 0);
    EXPECT_EQ(o.failures, 1);
    EXPECT_EQ(o.error, "httpRequestError");
  }
}

TEST_F(ApiConnector, AbsentCallbacksAreSkippedAndTwoCallsAreInFlightTogether) {
  // The 150 ms delay keeps the first request unanswered while the second goes out, and leaves time
  // to check that `o` is still empty.
  server.route("/api/1/7/connect", {200, "{}", false, false, 150});
  auto& api = ZuvoTandrilApiConnector::instance();
  // Without callbacks the answer still arrives and has nobody to go to; it must not disturb the
  // call that follows.
  api.connect("1", "t", player);
  Outcome o;
  api.connect("1", "t", player, success(o));
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // settle() would wait for the answer; this loop stops as soon as both requests have reached the
  // server.
  while (server.requests() < 2 && std::chrono::steady_clock::now() < end) {
    s.h.frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(server.requests(), 2);  // the second was sent before the first was answered
  EXPECT_EQ(o.successes, 0);
  settle({&o});
  EXPECT_EQ(o.successes, 1);
}

TEST_F(ApiConnector, APlayersRequestWithoutAPlayerIdIsNotSent) {
  auto& api = ZuvoTandrilApiConnector::instance();
  Outcome a, b;
  api.connect("1", "t", nullptr, success(a), failure(a));
  // A player object without an id is treated like no player at all, since the id is part of the
  // path.
  api.save("1", "t", std::make_shared<ZuvoTandrilFaceBookUser>(), {}, success(b), failure(b));
  settle({&a, &b});
  // Both refusals are reported through the failure callback, so the caller still hears of them.
  EXPECT_EQ(a.failures + b.failures, 2);
  EXPECT_EQ(server.requests(), 0);
}

class ApiConnectorOnAndroid : public ApiConnector {
 protected:
  ApiConnectorOnAndroid() : ApiConnector(testsupport::kAndroidSystem) {}
};

TEST_F(ApiConnectorOnAndroid, OsIsAndroidOffIos) {
  server.route("/api/1/7/score", {200, "{}"});
  Outcome o;
  ZuvoTandrilApiConnector::instance().save("1", "t", player, {{"stars", 3}}, success(o), failure(o));
  settle({&o});
  auto received = server.received();
  ASSERT_EQ(received.size(), 1u);
  // The same request as on iOS differs only in this field, which is "android" here.
  EXPECT_EQ(received[0].fields, (Fields{{"data", R"({"stars":3})"}, {"os", "android"}}));
}

TEST(ApiConnectorSettings, WithoutAnHttpsServerNothingIsSentAndEveryRequestFailsLater) {
  testsupport::StartedServices s;
  testsupport::changeSettings({{"social_server_host", "http://social.example"}});  // refused: not https
  auto& api = ZuvoTandrilApiConnector::instance();
  EXPECT_EQ(api.domain(), "");
  int failures = 0;
  // The success callback is null and the failure one is not: either can be left out on its own.
  api.deactivateAllNatififivation("1", "d", nullptr, [&](const std::string&) { ++failures; });
  EXPECT_EQ(failures, 0);  // never inside the call
  s.h.frames(2);
  EXPECT_EQ(failures, 1);

  // Scheme and whole host must both match: plain http is refused, and so is a longer host that
  // merely begins with the accepted one.
  EXPECT_TRUE(api.mayScript("https://portal.pogglewood.example"));
  EXPECT_FALSE(api.mayScript("http://portal.pogglewood.example"));
  EXPECT_FALSE(api.mayScript("https://portal.pogglewood.example.evil"));
}

}  // namespace
