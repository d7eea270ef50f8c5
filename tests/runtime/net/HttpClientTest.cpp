/*
 * Runs the HTTP client against a local test server and checks what a request's handler receives
 * and in which frame. A request starts with get or post, its transfer runs in real time, and the
 * result is handed over while the runtime runs a frame, so the tests drive frames by hand and
 * count the calls in a Delivery. The last tests need no server: they check how settings are read
 * from a record and which values fall back to the defaults.
 */
#include "runtime/net/HttpClient.h"

#include <gtest/gtest.h>

#include <limits>

#include <chrono>
#include <optional>
#include <thread>

#include "runtime/core/Log.h"
#include "runtime/core/Runtime.h"
#include "support/LoopbackHttpServer.h"

namespace {

using testsupport::LoopbackHttpServer;

// What a handler saw: the last response, the frame it came in and the number of calls. The count
// reveals a missing delivery as well as a doubled one.
struct Delivery {
  rt::HttpResponse response;
  std::uint64_t frame = 0;
  int calls = 0;
};

class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Runtime::reset();
    rt::Log::instance().setSink([](const std::string&) {});
    settings.timeoutMs = 5000;
    // Kept small so that a body of 5000 bytes is already too large.
    settings.maxBytes = 1000;
    settings.allowLoopbackHttp = true;
    // Created after the reset, so that its frame listener joins the runtime the test drives. A
    // test that changes settings later passes them on with setSettings.
    client = rt::HttpClient::create(settings);
  }
  void TearDown() override { rt::Log::instance().setSink(nullptr); }

  // The handler keeps a reference to d, so d must outlive any frame in which the request can still
  // be delivered.
  rt::HttpClient::Handler recordInto(Delivery& d) {
    return [&d](const rt::HttpResponse& r) {
      d.response = r;
      d.frame = rt::Runtime::instance().nativeFrames();
      ++d.calls;
    };
  }

  // Runs frames until the condition holds; the transfers run on real time.
  bool runUntil(const std::function<bool()>& done, double seconds = 10) {
    // The deadline is on the wall clock, not in frame time: a frame claims 1/30 s but takes little
    // more than the 2 ms sleep. The condition is tested before the deadline, so one that already
    // holds returns true without running a frame.
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      rt::Runtime::instance().runFrame(1.0 / 30);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  void runFrames(int n) {
    for (int i = 0; i < n; ++i) rt::Runtime::instance().runFrame(1.0 / 30);
  }

  rt::HttpSettings settings;
  std::shared_ptr<rt::HttpClient> client;
  LoopbackHttpServer server;
};

TEST_F(HttpClientTest, DeliversTheBodyOnceOnALaterFrame) {
  server.route("/levels.xml", {200, "<packs/>"});
  Delivery d;
  std::uint64_t requestedIn = rt::Runtime::instance().nativeFrames();
  client->get(server.url("/levels.xml"), recordInto(d));
  EXPECT_EQ(d.calls, 0) << "never inside the call";
  ASSERT_TRUE(runUntil([&] { return d.calls > 0; }));
  // The extra frames give a second delivery the chance to show up before the count is checked.
  runFrames(5);
  EXPECT_EQ(d.calls, 1);
  EXPECT_GT(d.frame, requestedIn);
  EXPECT_TRUE(d.response.ok);
  EXPECT_EQ(d.response.status, 200);
  EXPECT_EQ(d.response.body, "<packs/>");
  EXPECT_TRUE(d.response.error.empty());
  EXPECT_EQ(client->pending(), 0u);
}

TEST_F(HttpClientTest, ARequestMadeInAFrameBeforeThePollWaitsForTheNextFrame) {
  // A refusal is finished at once; made by a frame listener that runs before
  // the client's poll, it must still not arrive in that same frame.
  Delivery early, inFrame;
  std::uint64_t requestedIn = 0;
  auto& frame = rt::Runtime::instance().nativeEnterFrame();
  frame.addOnce([&] {
    requestedIn = rt::Runtime::instance().nativeFrames();
    client->get("ftp://127.0.0.1/x", recordInto(inFrame));
  });
  client->get("ftp://127.0.0.1/y", recordInto(early));  // hooks the poll after the listener
  // The listener runs first and makes its request, then the poll delivers the early one and must
  // hold the new one back. If the listener sees frame 5, early arrives in frame 5 and inFrame in
  // frame 6.
  runFrames(1);
  EXPECT_EQ(early.calls, 1);
  EXPECT_EQ(inFrame.calls, 0);
  runFrames(1);
  EXPECT_EQ(inFrame.calls, 1);
  EXPECT_EQ(inFrame.frame, requestedIn + 1);
}

TEST_F(HttpClientTest, FailuresArriveOnceWithTheirReason) {
  const std::string big(5000, 'x');
  server.route("/missing", {404, "no such page"});
  server.route("/broken", {500, "oops"});
  server.route("/big", {200, big});
  server.route("/big-unsized", {200, big, true});
  server.route("/slow", {200, "", false, true});
  struct Case {
    const char* path;
    long status;
    const char* reason;
  };
  // The status alone does not tell success: an oversize body comes with status 200 and still has
  // ok false. A time-out before an answer leaves the status at 0.
  const Case cases[] = {
      {"/missing", 404, "HTTP status 404"},
      {"/broken", 500, "HTTP status 500"},
      {"/big", 200, "larger than 1000 bytes"},
      {"/big-unsized", 200, "larger than 1000 bytes"},
      {"/slow", 0, "timed out after 300 ms"},
  };
  settings.timeoutMs = 300;
  client->setSettings(settings);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    Delivery d;
    client->get(server.url(c.path), recordInto(d));
    ASSERT_TRUE(runUntil([&] { return d.calls > 0; }));
    runFrames(3);
    EXPECT_EQ(d.calls, 1);
    EXPECT_FALSE(d.response.ok);
    EXPECT_EQ(d.response.status, c.status);
    EXPECT_NE(d.response.error.find(c.reason), std::string::npos) << d.response.error;
    if (c.status == 200) {
      EXPECT_TRUE(d.response.body.empty()) << "no part of an oversize body";
    }
  }
}

TEST_F(HttpClientTest, RefusesAddressesOtherThanHttpsWithoutSendingAnything) {
  server.route("/x", {200, "x"});
  struct Case {
    std::string url;
    bool allowLoopback;
  };
  // The first row is the server's own address with the loopback permission off. The others keep it
  // on, to show that it does not open other hosts or other schemes. The last url holds a line
  // break, which would otherwise start an extra header line in the request.
  const Case cases[] = {
      {server.url("/x"), false},
      {"http://10.0.0.1/x", true},
      {"http://example.invalid/x", true},
      {"ftp://127.0.0.1/x", true},
      {"file:///etc/passwd", true},
      {"no address at all", true},
      {"https://127.0.0.1/x\r\nHost: evil", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    settings.allowLoopbackHttp = c.allowLoopback;
    client->setSettings(settings);
    // Asks for the decision alone, without making a request; get below must come to the same
    // result.
    EXPECT_TRUE(client->refusal(c.url).has_value());
    Delivery d;
    client->get(c.url, recordInto(d));
    // A refusal is known at once, yet the handler still has to wait for a frame, so callers see
    // one order of events for success and failure.
    EXPECT_EQ(d.calls, 0);
    runFrames(2);
    EXPECT_EQ(d.calls, 1);
    EXPECT_FALSE(d.response.ok);
    EXPECT_FALSE(d.response.error.empty());
  }
  // One check after the loop covers all the rows, since the server's count runs on through them.
  EXPECT_EQ(server.requests(), 0);
  settings.allowLoopbackHttp = true;
  client->setSettings(settings);
  // These addresses are only judged and not requested, so no network is needed.
  EXPECT_FALSE(client->refusal("https://example.invalid/games.xml").has_value());
  EXPECT_FALSE(client->refusal("http://localhost:8080/x").has_value());
}

TEST_F(HttpClientTest, AnOptionLibcurlRefusesFailsTheRequestBeforeAnythingIsSent) {
  server.route("/x", {200, "x"});
  // A size past the largest file offset: libcurl refuses the size limit, and
  // the request must not go out without it.
  settings.maxBytes = std::numeric_limits<std::size_t>::max();
  client->setSettings(settings);
  Delivery d;
  client->get(server.url("/x"), recordInto(d));
  runFrames(2);
  EXPECT_EQ(d.calls, 1);
  EXPECT_FALSE(d.response.ok);
  EXPECT_EQ(d.response.error, "the transfer could not be started: libcurl refused option MAXFILESIZE_LARGE");
  // There is nothing to wait for: the condition is never true, so this runs frames for 0.3 s to
  // let a request that did go out reach the server. The false it returns is expected.
  runUntil([] { return false; }, 0.3);
  EXPECT_EQ(server.requests(), 0);
}

TEST_F(HttpClientTest, ACancelledRequestOrAGoneOwnerGetsNoCall) {
  server.route("/x", {200, "x"});
  Delivery cancelled, orphaned, kept;
  auto id = client->get(server.url("/x"), recordInto(cancelled));
  {
    // The owner ends with this block, before a frame has run, so its token has expired by the time
    // the result could be delivered.
    rt::Lifetime owner;
    client->get(server.url("/x"), recordInto(orphaned), owner.token());
  }
  // The third request shows that dropping the other two does not disturb a live one.
  client->get(server.url("/x"), recordInto(kept));
  client->cancel(id);
  // The transfers may finish in any order: wait for all of them.
  ASSERT_TRUE(runUntil([&] { return kept.calls > 0 && client->pending() == 0; }));
  runFrames(5);
  EXPECT_EQ(cancelled.calls, 0);
  EXPECT_EQ(orphaned.calls, 0);
  EXPECT_EQ(client->pending(), 0u);
}

TEST_F(HttpClientTest, AThrowingHandlerIsLoggedAndOthersStillRun) {
  server.route("/x", {200, "x"});
  rt::Log::instance().setCapture(true);
  Delivery after;
  // The exception is thrown while a frame runs. If it were not caught there, it would leave
  // runUntil and end the test before the second handler was checked.
  client->get(server.url("/x"), [](const rt::HttpResponse&) { throw std::runtime_error("bad handler"); });
  client->get(server.url("/x"), recordInto(after));
  // The two transfers may finish in either order.
  ASSERT_TRUE(runUntil([&] { return after.calls > 0 && client->pending() == 0; }));
  EXPECT_TRUE(rt::Log::instance().contains("bad handler"));
}

TEST_F(HttpClientTest, AClientGoneBeforeItsFrameLeavesTheFrameAlone) {
  server.route("/x", {200, "x"});
  Delivery d;
  client->get(server.url("/x"), recordInto(d));
  // The client goes away with its request still open, and d is still in scope, so a late call
  // would be counted and not touch dead memory.
  client.reset();
  runFrames(3);
  EXPECT_EQ(d.calls, 0);
  // The request had hooked the client's poll into the frame event. SetUp reset the runtime, so a
  // count of zero means that this listener was taken off again.
  EXPECT_EQ(rt::Runtime::instance().nativeEnterFrame().numListeners(), 0u);
}

TEST_F(HttpClientTest, PostsFormFieldsAndReadsTheAnswer) {
  server.route("/user", {200, R"({"ok":1})", false, false, 0, "application/json"});
  Delivery d;
  client->post(server.url("/user"), {{"uid", "42"}, {"name", "Ann & Bo=1 ü"}, {"empty", ""}}, recordInto(d));
  EXPECT_EQ(d.calls, 0);
  ASSERT_TRUE(runUntil([&] { return d.calls > 0; }));
  EXPECT_TRUE(d.response.ok);
  EXPECT_EQ(d.response.body, R"({"ok":1})");
  auto seen = server.received();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "POST");
  EXPECT_EQ(seen[0].contentType, "application/x-www-form-urlencoded");
  // The body keeps the order in which the fields were given. A space becomes +, the & and = inside
  // a value become %26 and %3D so that they do not split the field, and ü is sent as its two UTF-8
  // bytes, %C3%BC. An empty value keeps its name and the equals sign.
  EXPECT_EQ(seen[0].body, "uid=42&name=Ann+%26+Bo%3D1+%C3%BC&empty=");
  using Fields = std::vector<std::pair<std::string, std::string>>;
  // The decoded list is in name order, so it differs from the order in the body.
  EXPECT_EQ(seen[0].fields, (Fields{{"empty", ""}, {"name", "Ann & Bo=1 ü"}, {"uid", "42"}}));
}

TEST_F(HttpClientTest, APostFailsLikeAGet) {
  server.route("/broken", {500, "oops"});
  server.route("/slow", {200, "late", false, false, 1500});
  settings.timeoutMs = 300;
  client->setSettings(settings);
  struct Case {
    std::string url;
    const char* reason;
  };
  // The last row is refused although the loopback permission is on, because its host is not the
  // local machine.
  const Case cases[] = {
      {server.url("/broken"), "HTTP status 500"},
      {server.url("/slow"), "timed out after 300 ms"},
      {"http://10.0.0.1/x", "plain http is refused"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    Delivery d;
    client->post(c.url, {{"a", "b"}}, recordInto(d));
    ASSERT_TRUE(runUntil([&] { return d.calls > 0; }));
    runFrames(2);
    EXPECT_EQ(d.calls, 1);
    EXPECT_FALSE(d.response.ok);
    EXPECT_NE(d.response.error.find(c.reason), std::string::npos) << d.response.error;
  }
}

TEST(HttpSettingsTest, ReadsItsKeysAndKeepsDefaultsForBadValues) {
  rt::HttpSettings defaults;
  auto read = rt::HttpSettings::fromRecord(
      {{"httpTimeoutMs", 1500}, {"httpMaxBytes", 2048}, {"httpAllowLoopback", true}});
  EXPECT_EQ(read.timeoutMs, 1500);
  EXPECT_EQ(read.maxBytes, 2048u);
  EXPECT_TRUE(read.allowLoopbackHttp);
  // One value has the wrong type, one is below the range, and the last is a number where a boolean
  // is needed: 1 does not count as true. A bad value affects its own key and does not throw.
  auto bad = rt::HttpSettings::fromRecord(
      {{"httpTimeoutMs", "soon"}, {"httpMaxBytes", -1}, {"httpAllowLoopback", 1}});
  EXPECT_EQ(bad.timeoutMs, defaults.timeoutMs);
  EXPECT_EQ(bad.maxBytes, defaults.maxBytes);
  EXPECT_FALSE(bad.allowLoopbackHttp);
  EXPECT_EQ(rt::HttpSettings::fromRecord(rt::Record()).timeoutMs, defaults.timeoutMs);
}

TEST(HttpSettingsTest, NumbersThatAreNotWholeOrOutOfRangeKeepTheDefaultWithALine) {
  rt::HttpSettings defaults;
  // 1500.0 is accepted because it is whole, while 0.5 must not be cut down to 0. 600001 is one
  // past the upper bound.
  struct Case {
    rt::Record value;
    long timeoutMs;
    const char* line;  // empty: none
  } cases[] = {
      {1500, 1500, ""},
      {1500.0, 1500, ""},
      // libcurl would read 0 as no time-out at all.
      {0.5, defaults.timeoutMs, "Error: setting \"httpTimeoutMs\" is refused (not a whole number from 1 to 600000): 0.5"},
      {0, defaults.timeoutMs, "is refused"},
      {1e300, defaults.timeoutMs, "is refused"},
      {600001, defaults.timeoutMs, "is refused"},
      {"soon", defaults.timeoutMs, "is refused"},
  };
  for (const auto& c : cases) {
    // A fresh list for each case, so a size of 1 means one line for this value.
    std::vector<std::string> problems;
    auto read = rt::HttpSettings::fromRecord({{"httpTimeoutMs", c.value}}, &problems);
    EXPECT_EQ(read.timeoutMs, c.timeoutMs) << c.value;
    if (*c.line) {
      ASSERT_EQ(problems.size(), 1u) << c.value;
      EXPECT_NE(problems[0].find(c.line), std::string::npos) << problems[0];
    } else {
      EXPECT_TRUE(problems.empty()) << c.value;
    }
  }
  std::vector<std::string> problems;
  // Converting a double this large to an integer type is undefined in C++, so the range has to be
  // tested before the conversion.
  EXPECT_EQ(rt::HttpSettings::fromRecord({{"httpMaxBytes", 1e300}}, &problems).maxBytes, defaults.maxBytes);
  EXPECT_EQ(problems.size(), 1u);
}

}  // namespace
