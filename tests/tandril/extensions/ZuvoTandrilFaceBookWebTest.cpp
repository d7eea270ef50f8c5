/*
 * Tests the web variant of the Facebook wrapper, which calls functions of the surrounding page
 * through a bridge, and the user record built from Facebook's JSON. Page calls return their answer
 * directly, so the player, the friends and the events are ready when init() returns. Invites are
 * the exception: their result comes later through a callback registered with the page. The current
 * page is shared global state that the fixture sets and clears around each test.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "ZuvoTandrilGameFrameworkAddonsEvents.h"
#include "runtime/platform/PageBridge.h"
#include "tandril/extensions/StartedServices.h"
#include "tandril/extensions/ZuvoTandrilFaceBookWeb.h"
#include "tandril/extensions/structure/ZuvoTandrilFaceBookUser.h"

namespace {

using tandril::extensions::ZuvoTandrilFaceBookWeb;
using tandril::extensions::structure::ZuvoTandrilFaceBookUser;
using Events = ZuvoTandrilGameFrameworkAddonsEvents;
using Lines = std::vector<std::string>;

// A web page whose functions answer from a table; a function it lacks throws.
class FakePage : public rt::PageBridge {
 public:
  // A null answer means that the function exists and returns nothing; leaving the entry out makes
  // the call throw.
  std::map<std::string, rt::Record> answers;
  std::map<std::string, Callback> callbacks;
  Lines calls;
  rt::Record call(const std::string& function, const rt::Record& args) override {
    // Recorded before the lookup, so a call that throws is listed too. Without arguments the line
    // is the bare name, otherwise the name, a space and the arguments as a JSON array.
    calls.push_back(args.empty() ? function : function + " " + args.dump());
    auto it = answers.find(function);
    if (it == answers.end()) throw std::runtime_error("Error: " + function + " is not a function");
    return it->second;
  }
  void addCallback(const std::string& name, Callback callback) override { callbacks[name] = std::move(callback); }
};

rt::Record threeFriends() {
  return rt::Record::array({{{"id", "1"}, {"name", "A"}}, {{"id", "2"}, {"name", "B"}}, {{"id", "3"}, {"name", "C"}}});
}

class FaceBookWeb : public ::testing::Test {
 protected:
  FaceBookWeb() {
    // The wrapper is fetched while the members are built, before this line runs, so it has to look
    // up the page when it is used and not when it is created.
    rt::PageBridge::current() = page;
    page->answers = {{"isSupport", true},
                     {"getMyInfo", {{"id", "42"}, {"name", "Bear"}, {"email", "b@example.org"}}},
                     {"getFriendsInfo", threeFriends()},
                     {"inviteFriends", nullptr},
                     {"share", nullptr},
                     {"event", nullptr}};
    for (const char* type : {Events::FACEBOOK_ON_USER_INFO_READY, Events::FACEBOOK_ON_FRINEDS_LIST_READY})
      fb.addEventListener(type, [this, type](rt::Event&) { events.push_back(type); });
  }
  // Without this the next test would start with the page of the previous one.
  ~FaceBookWeb() override { rt::PageBridge::current().reset(); }

  testsupport::StartedServices s{testsupport::kDesktopSystem};
  std::shared_ptr<FakePage> page = std::make_shared<FakePage>();
  ZuvoTandrilFaceBookWeb& fb = ZuvoTandrilFaceBookWeb::instance();
  Lines events;
};

TEST_F(FaceBookWeb, InitLoadsThePlayerAndFriendsBeforeItReturns) {
  fb.init("app-9");
  EXPECT_EQ(events, (Lines{Events::FACEBOOK_ON_USER_INFO_READY, Events::FACEBOOK_ON_FRINEDS_LIST_READY}));
  ASSERT_NE(fb.me(), nullptr);
  EXPECT_EQ(fb.me()->id(), "42");
  EXPECT_EQ(fb.friendsWhoPlayToo().size(), 3u);
  EXPECT_EQ(fb.appID(), "app-9");
  EXPECT_TRUE(fb.isLogin());
  // The web variant offers no access token, even when the player is logged in.
  EXPECT_EQ(fb.token(), std::nullopt);
  // Supported once is supported for good: the page is asked once.
  EXPECT_EQ(std::count(page->calls.begin(), page->calls.end(), "isSupport"), 1);
  // Each load adds to the list, so three friends loaded twice give six entries, duplicates
  // included.
  fb.getFriendsInfo();
  EXPECT_EQ(fb.friendsWhoPlayToo().size(), 6u);  // never emptied
}

TEST_F(FaceBookWeb, InvitesAnswerThroughThePageCallback) {
  fb.init("app");
  Lines answers;
  // The immediate result is false even though the page was called; the outcome arrives through the
  // handler.
  EXPECT_FALSE(fb.invite("https://x.example/", "https://x.example/i.png",
                         [&](const std::string& a, const std::string& b) { answers.push_back(a + "|" + b); }));
  EXPECT_EQ(page->calls.back(), R"(inviteFriends ["https://x.example/","https://x.example/i.png"])");
  ASSERT_EQ(page->callbacks.count("_invite"), 1u);
  auto& callback = page->callbacks["_invite"];
  // The page passes one argument, a JSON text with the invited friends. An empty list and
  // unreadable text both count as failure, two ids as success. The second value handed on is empty
  // in each case, hence the trailing bar.
  callback(rt::Record::array({"[]"}));
  callback(rt::Record::array({R"([{"id":"1"},{"id":"2"}])"}));
  callback(rt::Record::array({"not json"}));
  EXPECT_EQ(answers, (Lines{"onInviteFail|", "onInviteSuccess|", "onInviteFail|"}));
  EXPECT_FALSE(fb.share("https://x.example/", "img", "title", "text"));
  // Only the link reaches the page; image, title and text are left out.
  EXPECT_EQ(page->calls.back(), R"(share ["https://x.example/"])");
}

TEST_F(FaceBookWeb, APageWithoutFacebookRaisesNothingAndIsNotCalled) {
  page->answers["isSupport"] = false;
  fb.getFriendsInfo();
  fb.event("level_won");
  EXPECT_TRUE(events.empty());
  // A negative answer is not remembered: both calls ask again, and neither goes on to the function
  // it needs.
  EXPECT_EQ(page->calls, (Lines{"isSupport", "isSupport"}));
  // Outside a web page there is no page at all.
  rt::PageBridge::current().reset();
  EXPECT_FALSE(fb.isSupport());
  fb.init("app");
  EXPECT_TRUE(s.h.logged("Facebook init Error: the program does not run in a web page"));
  EXPECT_TRUE(events.empty());
}

TEST(FaceBookUser, FieldsPictureAndScores) {
  testsupport::StartedServices s;
  // The id is a JSON number here but is read as text, and the missing email becomes an empty
  // string.
  ZuvoTandrilFaceBookUser user(rt::Record(R"({"id":42,"name":"Bear","link":"https://x.example/bear"})"));
  EXPECT_EQ(user.id(), "42");
  EXPECT_EQ(user.email(), "");
  EXPECT_EQ(user.getPicture(), "https://graph.facebook.com/42/picture?height=100&width=100");
  // The width comes first in the call, but the height comes first in the address.
  EXPECT_EQ(user.getPicture(50, 80), "https://graph.facebook.com/42/picture?height=80&width=50");
  EXPECT_EQ(user.getScore("1", "5"), 0);
  user.setScore("1", "5", 120);
  EXPECT_EQ(user.getScore("1", "5"), 120);
  // A score belongs to the pair of both keys, so another second key still gives 0.
  EXPECT_EQ(user.getScore("1", "6"), 0);
  // Broken text does not throw; it leaves an empty record and a line in the log.
  ZuvoTandrilFaceBookUser broken(rt::Record("{not json"));
  EXPECT_TRUE(broken.json().empty());
  EXPECT_TRUE(s.h.logged("Can't parse JSON user data from facebook"));
}

}  // namespace
