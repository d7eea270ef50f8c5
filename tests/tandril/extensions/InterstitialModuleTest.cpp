// The interstitial scheduler: promo settings (parsed, and fetched from a
// loopback server), the weighted choice of network, the interval, and one
// handler call per request.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "ZuvoTandrilGameFrameworkAddonsEvents.h"
#include "runtime/core/Runtime.h"
#include "support/FakeAdExtensions.h"
#include "support/LoopbackHttpServer.h"
#include "support/ServiceHarness.h"
#include "tandril/extensions/ZuvoTandrilInterstitialModule.h"
#include "tandril/extensions/ZuvoTandrilVelkAdMobModule.h"

namespace {

using namespace testsupport;
using tandril::extensions::ZuvoTandrilInterstitialModule;
using Events = ZuvoTandrilGameFrameworkAddonsEvents;
using Calls = std::vector<std::string>;

// Both arguments are pasted in without escaping, so markup passed as the second one becomes child
// elements of full.
std::string item(const std::string& version, const std::string& full) {
  return "<item><version>" + version + "</version><full>" + full + "</full></item>";
}
// The interval is passed as a whole element, so an empty string leaves it out altogether. Both
// systems get the same block, which makes the result independent of the phone a test picks. The
// spaces around app-1 are there to be trimmed: the tests expect the id without them.
std::string phoneSettings(const std::string& interval, const std::string& admobShow, const std::string& unityShow) {
  std::string system = "<admob><appID> app-1 </appID><keyBanner>ban-1</keyBanner><keyFullScreen>full-1</keyFullScreen>"
                       "<show>" + admobShow + "</show></admob><unity3d><gameID>game-1</gameID><show>" + unityShow +
                       "</show></unity3d>";
  return interval + "<android>" + system + "</android><ios>" + system + "</ios>";
}
std::string doc(const std::string& items) { return "<promo>" + items + "</promo>"; }

void read(const std::string& text) {
  pugi::xml_document xml;
  // A failed ASSERT leaves this function but not the calling test, which would then go on with the
  // settings read before.
  ASSERT_TRUE(xml.load_string(text.c_str()));
  // The document lives only until this function returns, so what the tests check afterwards is
  // what the module took out of it.
  ZuvoTandrilInterstitialModule::instance().readSettings(&xml);
}

struct Outcomes {
  std::vector<bool> values;
  // The returned function refers to this object, so the Outcomes has to stay alive while a network
  // can still report.
  std::function<void(bool)> handler() {
    return [this](bool shown) { values.push_back(shown); };
  }
};

TEST(InterstitialSettings, TheFirstItemOfThisVersionIsReadAsTheTableSays) {
  ServiceHarness s;
  s.ini();  // version 2.3, Android
  auto& module = ZuvoTandrilInterstitialModule::instance();
  struct Case {
    const char* name;
    std::string document;
    double delay;  // NaN: not a number
    std::optional<std::string> appID;
    double admobShow;
  };
  // Two kinds of absence are told apart. Without an item for version 2.3 the delay and weight are
  // not a number and the id is absent. With such an item but no details in it, the delay and
  // weight are 0 and the id is an empty string. Letters in place of the interval give not a number
  // again. Of two matching items the first wins: 100 and 2, not 900 and 7.
  const Case cases[] = {
      {"full item", doc(item("2.3", phoneSettings("<interval>60000</interval>", "3", "0"))), 60000, "app-1", 3},
      {"missing interval", doc(item("2.3", phoneSettings("", "1", "1"))), 0, "app-1", 1},
      {"letters for interval", doc(item("2.3", phoneSettings("<interval>abc</interval>", "1", "1"))), NAN, "app-1", 1},
      {"no full", doc("<item><version>2.3</version></item>"), 0, "", 0},
      {"other version only", doc(item("2.4", phoneSettings("<interval>5</interval>", "1", "1"))), NAN, std::nullopt, NAN},
      {"item without version", doc("<item>" + std::string("<full><interval>5</interval></full>") + "</item>"), NAN,
       std::nullopt, NAN},
      {"two items of one version",
       doc(item("2.3", phoneSettings("<interval>100</interval>", "2", "0")) +
           item("2.3", phoneSettings("<interval>900</interval>", "7", "7"))),
       100, "app-1", 2},
      {"version with spaces", doc(item(" 2.3 ", "<interval>7</interval>")), 7, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same module instance reads every document, so each reading must replace the values of
    // the one before. "other version only" follows a case that left 0 and an empty id, and has to
    // end with neither.
    read(c.document);
    // Not-a-number is unequal even to itself, so EXPECT_EQ would fail on a correct result and the
    // two kinds need separate checks.
    if (std::isnan(c.delay))
      EXPECT_TRUE(std::isnan(module.delay())) << module.delay();
    else
      EXPECT_EQ(module.delay(), c.delay);
    EXPECT_EQ(module.admobObj().appID, c.appID);
    if (std::isnan(c.admobShow))
      EXPECT_TRUE(std::isnan(module.admobObj().show));
    else
      EXPECT_EQ(module.admobObj().show, c.admobShow);
  }
  // Different weights, 1 and 2, would show a mix-up between the two networks.
  read(doc(item("2.3", phoneSettings("<interval>1</interval>", "1", "2"))));
  EXPECT_EQ(module.admobObj().keyBanner, "ban-1");
  EXPECT_EQ(module.admobObj().keyFullScreen, "full-1");
  EXPECT_EQ(module.unity3dObj().gameID, "game-1");
  EXPECT_EQ(module.unity3dObj().show, 2);
}

// Both networks ready to show; which one is asked first.
class NetworkChoice : public ::testing::Test {
 protected:
  void SetUp() override {
    s.ini();
    admob = installExtension<FakeAdMob>("admob");
    unity = installExtension<FakeUnityAds>("unityads");
    auto& addons = ZuvoTandrilGameFrameworkAddons::instance();
    addons.velkadmob().init("app", std::nullopt, "inter");
    admob->loaded = true;
    unity->ready = true;
    // Drops the calls made by the set-up above, so a test sees just those of its own requests.
    admob->clear();
  }
  // Declared first, so the harness is built before the two fakes' pointers and torn down after
  // them.
  ServiceHarness s;
  std::shared_ptr<FakeAdMob> admob;
  std::shared_ptr<FakeUnityAds> unity;
};

TEST_F(NetworkChoice, APositiveWeightGoesFirstInProportionToTheSum) {
  auto& module = ZuvoTandrilInterstitialModule::instance();
  struct Case {
    const char* admobShow;
    const char* unityShow;
    double random;
    bool admobFirst;
  };
  // The expected choices fit one rule: AdMob goes first when the random number times the sum of
  // the weights is below its own weight. With 1 and 1, 0.49 gives 0.98, which is below 1, while
  // 0.5 gives exactly 1 and Unity Ads goes first. With 0 and 0 the product 0 is not below 0, so
  // Unity Ads is the choice. A weight that is not a number loses as well.
  const Case cases[] = {
      {"3", "0", 0.999, true}, {"3", "0", 0, true},   {"0", "2", 0, false}, {"0", "0", 0.5, false},
      {"1", "1", 0.49, true},  {"1", "1", 0.5, false}, {"x", "1", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.admobShow) + "/" + c.unityShow + " r=" + std::to_string(c.random));
    read(doc(item("2.3", phoneSettings("", c.admobShow, c.unityShow))));  // no interval: every request passes
    admob->clear();
    unity->clear();
    // Fixes the draw, so the choice of network can be predicted for each row.
    rt::Runtime::instance().random().script({c.random});
    rt::Runtime::instance().advanceVirtualClock(1);  // the interval is 0, passed only once time moves
    Outcomes o;
    EXPECT_TRUE(module.showInterstitial(o.handler()));
    EXPECT_EQ(admob->calls, c.admobFirst ? Calls{"showInterstitial"} : Calls{});
    EXPECT_EQ(unity->calls, c.admobFirst ? Calls{} : Calls{"showVideo"});
    // Both fakes report an end, but one value is expected: the network that was not asked has no
    // listener for this request.
    admob->dispatchEventWith(AdMobExtension::AD_CLOSED);
    unity->dispatchEventWith(UnityAdsExtension::VIDEO_COMPLETED);
    EXPECT_EQ(o.values, std::vector<bool>{true});
  }
}

TEST_F(NetworkChoice, TheIntervalIsCountedFromTheCallWhoseAdvertisementWasShown) {
  auto& module = ZuvoTandrilInterstitialModule::instance();
  auto& runtime = rt::Runtime::instance();
  read(doc(item("2.3", phoneSettings("<interval>60000</interval>", "1", "0"))));
  const double t = 5'000'000;
  runtime.setEpochMs(t);
  Outcomes o;
  EXPECT_TRUE(module.showInterstitial(o.handler())) << "the first request of a run";
  // Half the interval passes before the end is reported. If the count started here, the request at
  // t + 60001 would come after just 30001 ms and be refused.
  runtime.setEpochMs(t + 30'000);  // the advertisement ends later
  admob->dispatchEventWith(AdMobExtension::AD_CLOSED);
  EXPECT_EQ(o.values, std::vector<bool>{true});

  runtime.setEpochMs(t + 60'000);
  admob->clear();
  // Exactly 60000 ms have passed since the first call, and that is not enough: the interval must
  // be exceeded, so one more millisecond makes the difference below.
  EXPECT_FALSE(module.showInterstitial(o.handler()));
  EXPECT_EQ(o.values, (std::vector<bool>{true, false})) << "refused inside the call";
  EXPECT_TRUE(admob->calls.empty());

  runtime.setEpochMs(t + 60'001);
  EXPECT_TRUE(module.showInterstitial(o.handler()));
  EXPECT_EQ(admob->calls, Calls{"showInterstitial"});
  // This attempt fails on both networks: the clock stays at the call of t + 60001's
  // predecessor, so the next request starts an attempt again at once.
  unity->ready = false;
  // AdMob gives up after it was asked, and Unity Ads as the fallback has no video, so the request
  // ends in false.
  admob->dispatchEventWith(AdMobExtension::AD_FAILED);
  EXPECT_EQ(o.values, (std::vector<bool>{true, false, false}));
  admob->loaded = false;
  // The clock has not moved since the failed attempt. This request passes because 60001 ms are
  // still counted from the call at t; had the failure restarted the interval, 0 ms would have
  // passed and the result would be false.
  EXPECT_TRUE(module.showInterstitial(o.handler()));
  // The return value and the outcome differ here: true says that an attempt was started, while the
  // handler's false says that no advertisement was shown.
  EXPECT_EQ(o.values, (std::vector<bool>{true, false, false, false})) << "both fail inside the call";
  EXPECT_TRUE(module.showInterstitial(nullptr)) << "a null handler changes nothing";
}

TEST_F(NetworkChoice, TheHandlerIsCalledOnceOnEveryPath) {
  auto& module = ZuvoTandrilInterstitialModule::instance();
  // With weights 1 and 0 AdMob is asked first whatever the draw, so no random number has to be
  // scripted and Unity Ads can come in only as the fallback.
  read(doc(item("2.3", phoneSettings("", "1", "0"))));
  struct Case {
    const char* name;
    std::vector<const char*> admobNotices;
    bool unityReady;
    std::vector<const char*> unityNotices;
    bool shown;
  };
  // In the first row leaving the application already decides, and the close and the failure after
  // it change nothing. In the second the failure ends the request, because the fallback has no
  // video. In the third the failure starts the fallback, whose completion gives true and whose
  // close is then ignored.
  const Case cases[] = {
      {"left the application, then closed",
       {AdMobExtension::AD_LEFT_APPLICATION, AdMobExtension::AD_CLOSED, AdMobExtension::AD_FAILED}, false, {}, true},
      {"failed to show, fallback not ready", {AdMobExtension::AD_FAILED, AdMobExtension::AD_CLOSED}, false, {}, false},
      {"failed to show, fallback plays",
       {AdMobExtension::AD_FAILED},
       true,
       {UnityAdsExtension::VIDEO_COMPLETED, UnityAdsExtension::VIDEO_CLOSED},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    unity->ready = c.unityReady;
    // A shown advertisement restarts the interval. It is 0 here, but time still has to move before
    // the next request passes.
    rt::Runtime::instance().advanceVirtualClock(1);
    Outcomes o;
    EXPECT_TRUE(module.showInterstitial(o.handler()));
    for (const char* n : c.admobNotices) admob->dispatchEventWith(n);
    for (const char* n : c.unityNotices) unity->dispatchEventWith(n);
    // Comparing the whole list catches a second call of the handler as well as a wrong value.
    EXPECT_EQ(o.values, std::vector<bool>{c.shown});
  }
  admob->loaded = false;
  unity->ready = false;
  rt::Runtime::instance().advanceVirtualClock(1);
  Outcomes o;
  EXPECT_TRUE(module.showInterstitial(o.handler()));
  EXPECT_EQ(o.values, std::vector<bool>{false}) << "nothing loaded: false inside the call";
}

TEST(InterstitialModule, OutsideTheInstalledApplicationNothingIsFetchedAndEveryRequestIsRefused) {
  LoopbackHttpServer server;
  // The server is there to count requests: with the host pointing to it, an attempted download
  // would show up in the count checked at the end.
  changeSettings({{"promo_host", server.url("")}, {"httpAllowLoopback", true}});
  ServiceHarness s(kAndroidSystem, "PlugIn");
  s.ini();
  auto& module = ZuvoTandrilInterstitialModule::instance();
  int events = 0;
  for (const char* t : {Events::INTERSTITIAL_READY, Events::INTERSTITIAL_ERROR})
    module.addEventListener(t, [&](rt::Event&) { ++events; });
  // Gives a download and its events time to appear; without these frames the zero counts below
  // would prove little.
  s.frames(10);
  Outcomes o;
  // Here the return value is false, not just the outcome: the request is turned down before an
  // attempt starts, and the handler still gets its one answer.
  EXPECT_FALSE(module.showInterstitial(o.handler()));
  EXPECT_EQ(o.values, std::vector<bool>{false});
  EXPECT_EQ(events, 0);
  EXPECT_EQ(server.requests(), 0);
}

// Promo settings served by a loopback server to an installed application.
struct ServedCase {
  const char* name;
  LoopbackHttpServer::Route route;
  // Whether the answer may be used as settings; the ready event is expected in either case.
  bool settingsRead;
};

class PromoDownload : public ::testing::TestWithParam<ServedCase> {};

TEST_P(PromoDownload, OnlyAGoodDocumentGivesSettingsAndThePhoneModulesAreReadyEitherWay) {
  const ServedCase& c = GetParam();
  LoopbackHttpServer server;
  // The route is in lower case, while the application id handed to ini below has capitals.
  server.route("/xml/mobile/com.test.game/promo.xml", c.route);
  // The limits are set low so that the table can go past them. The oversized documents hold 5000
  // spaces, more than the 4000 bytes allowed here.
  changeSettings({{"promo_host", server.url("")},
                  {"httpAllowLoopback", true},
                  {"httpTimeoutMs", 1000},
                  {"httpMaxBytes", 4000}});
  ServiceHarness s;
  auto admob = installExtension<FakeAdMob>("admob");
  auto unity = installExtension<FakeUnityAds>("unityads");
  auto& module = ZuvoTandrilInterstitialModule::instance();
  std::vector<std::string> events;
  // The listeners go on before ini, so an event raised early is not missed.
  for (const char* t : {Events::INTERSTITIAL_READY, Events::INTERSTITIAL_ERROR})
    module.addEventListener(t, [&events, t](rt::Event&) { events.push_back(t); });
  s.ini(ZuvoTandrilGameFrameworkAddons::GAME_FULL, "Com.Test.Game", "2.3");
  ASSERT_TRUE(s.runUntil([&] { return !events.empty(); }));
  // A few more frames let a second event or a repeated download show itself before the exact
  // comparisons.
  s.frames(3);
  EXPECT_EQ(events, std::vector<std::string>{"interstitial_ready"});
  EXPECT_TRUE(s.logged("system ZuvoTandrilInterstitial::READY"));
  EXPECT_EQ(server.requests(), 1);
  if (c.settingsRead) {
    // The ids from the document reach the modules trimmed, and each network gets its own.
    EXPECT_EQ(admob->calls, (Calls{"init app-1", "initBanner ban-1", "initInterstitial full-1", "loadInterstitial"}));
    EXPECT_EQ(unity->calls, Calls{"init game-1"});
    EXPECT_EQ(module.delay(), 60000);
  } else {
    // A refused document leaves no ids, yet AdMob is still initialised, with null, while Unity Ads
    // is not called because it has no game id.
    EXPECT_EQ(admob->calls, Calls{"init null"});
    EXPECT_TRUE(unity->calls.empty());
    Outcomes o;
    // Without settings the module refuses requests even though it has reported ready, so the ready
    // event does not promise that an advertisement can be shown.
    EXPECT_FALSE(module.showInterstitial(o.handler()));
    EXPECT_EQ(o.values, std::vector<bool>{false});
  }
}

// The version matches the one given to ini in the download test, and the interval is the 60000
// expected there.
const std::string kGood = doc(item("2.3", phoneSettings("<interval>60000</interval>", "1", "1")));

// Each refused row has one thing wrong with it. ErrorStatus sends the good document, so the status
// alone must refuse it. The oversized documents are well formed and fit the version, so size alone
// must refuse them, both with a declared length and without one.
INSTANTIATE_TEST_SUITE_P(
    Answers, PromoDownload,
    ::testing::Values(ServedCase{"Good", {200, kGood}, true},
                      ServedCase{"GoodWithoutLength", {200, kGood, true}, true},
                      ServedCase{"ErrorStatus", {500, kGood}, false},
                      ServedCase{"Malformed", {200, "<promo><item><version>2.3"}, false},
                      ServedCase{"Oversized", {200, doc(std::string(5000, ' ') + item("2.3", "<interval>1</interval>"))},
                                 false},
                      ServedCase{"OversizedWithoutLength",
                                 {200, doc(std::string(5000, ' ') + item("2.3", "<interval>1</interval>")), true},
                                 false},
                      ServedCase{"Slow", {200, kGood, false, false, 3000}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InterstitialModule, OnADesktopTheDownloadEndsInAnErrorAndRequestsAskBothNetworks) {
  LoopbackHttpServer server;
  // The document is good and fits the version, so the error expected below comes from running on a
  // desktop and not from the content.
  server.route("/xml/mobile/com.test.game/promo.xml", {200, doc(item("2.3", "<interval>0</interval>"))});
  changeSettings({{"promo_host", server.url("")}, {"httpAllowLoopback", true}});
  ServiceHarness s(kDesktopSystem);
  auto& module = ZuvoTandrilInterstitialModule::instance();
  std::vector<std::string> events;
  for (const char* t : {Events::INTERSTITIAL_READY, Events::INTERSTITIAL_ERROR})
    module.addEventListener(t, [&events, t](rt::Event&) { events.push_back(t); });
  s.ini();
  ASSERT_TRUE(s.runUntil([&] { return !events.empty(); }));
  EXPECT_EQ(events, std::vector<std::string>{"interstitial_error"});
  Outcomes o;
  // Neither extension is installed, so both networks answer false at once. The request still
  // counts as started, which is why the call returns true while the handler gets false.
  EXPECT_TRUE(module.showInterstitial(o.handler()));
  EXPECT_EQ(o.values, std::vector<bool>{false});
}

}  // namespace
