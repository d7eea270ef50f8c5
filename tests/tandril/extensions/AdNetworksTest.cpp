// The AdMob and Unity Ads modules: set-up from the promo ids, one outcome per
// request, the follow-up load requests, and staying inert without an extension.
#include <gtest/gtest.h>

#include "support/FakeAdExtensions.h"
#include "support/ServiceHarness.h"
#include "tandril/extensions/ZuvoTandrilUnity3dAdsModule.h"
#include "tandril/extensions/ZuvoTandrilVelkAdMobModule.h"

namespace {

using namespace testsupport;
using tandril::extensions::ZuvoTandrilUnity3dAdsModule;
using tandril::extensions::ZuvoTandrilVelkAdMobModule;
using Calls = std::vector<std::string>;

struct Outcomes {
  std::vector<bool> values;
  std::function<void(bool)> handler() {
    // The handler keeps a pointer to this object, so an Outcomes must outlive any notice that can
    // still reach it. Because values are appended, the list also shows how many times the handler
    // ran.
    return [this](bool shown) { values.push_back(shown); };
  }
};

TEST(AdMobModule, WithoutTheExtensionEveryRequestAnswersFalseAtOnce) {
  ServiceHarness s;
  auto& admob = ZuvoTandrilVelkAdMobModule::instance();
  admob.init("app", "banner", "inter");
  EXPECT_FALSE(admob.isSupport());
  EXPECT_TRUE(rt::Log::instance().contains("Erro init Admob")) << "written to the debug output";
  Outcomes o;
  admob.showIntersitial(o.handler());
  // The answer is already there when the call returns, so the caller is not left waiting for a
  // notice that cannot come.
  EXPECT_EQ(o.values, std::vector<bool>{false});
  // With no extension these two calls have nothing to act on and just have to return.
  admob.initNewInterstitialBanner();
  admob.hideBanner();
}

// Each case in its own process: the modules are single instances.
struct InitCase {
  const char* name;
  // An absent id differs from an empty one: in EmptyBannerOnly the banner is still prepared, with
  // an empty id, while the absent interstitial is skipped.
  std::optional<std::string> app, banner, inter;
  Calls calls;
};
class AdMobInit : public ::testing::TestWithParam<InitCase> {};

TEST_P(AdMobInit, PreparesWhatItHasIdsFor) {
  const InitCase& c = GetParam();
  ServiceHarness s;
  auto fake = installExtension<FakeAdMob>("admob");
  auto& admob = ZuvoTandrilVelkAdMobModule::instance();
  admob.init(c.app, c.banner, c.inter);
  // The order counts too: the app id goes in first, then the banner, then the interstitial
  // followed by its load. With no ids at all the binding still gets an init, with null.
  EXPECT_EQ(fake->calls, c.calls);
  EXPECT_TRUE(admob.isSupport());
}

INSTANTIATE_TEST_SUITE_P(
    Ids, AdMobInit,
    ::testing::Values(InitCase{"All", "app", "banner", "inter",
                               {"init app", "initBanner banner", "initInterstitial inter", "loadInterstitial"}},
                      InitCase{"EmptyBannerOnly", "app", "", std::nullopt, {"init app", "initBanner "}},
                      InitCase{"None", std::nullopt, std::nullopt, std::nullopt, {"init null"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AdMobModule, ABindingThatFailsItsInitStaysUnsupported) {
  ServiceHarness s;
  auto fake = installExtension<FakeAdMob>("admob");
  fake->failInit = true;
  auto& admob = ZuvoTandrilVelkAdMobModule::instance();
  admob.init("app", std::nullopt, "inter");
  EXPECT_FALSE(admob.isSupport());
  EXPECT_TRUE(rt::Log::instance().contains("Erro init Admob AdMob refused"));
  Outcomes o;
  admob.showIntersitial(o.handler());
  EXPECT_EQ(o.values, std::vector<bool>{false});
  // An interstitial id was given, yet nothing is recorded: after a refused init the module does
  // not go on to the interstitial set-up, and the show request does not reach the binding.
  EXPECT_TRUE(fake->calls.empty());
}

class AdMobNotLoaded : public ::testing::TestWithParam<const char*> {};

TEST_P(AdMobNotLoaded, AnswersFalseInsideTheCallThenAsksForLoads) {
  const std::string edition = GetParam();
  ServiceHarness s;
  ZuvoTandrilGameFrameworkAddons::instance().game_type(edition);
  auto fake = installExtension<FakeAdMob>("admob");
  auto& admob = ZuvoTandrilVelkAdMobModule::instance();
  admob.init("app", std::nullopt, "inter");
  // Init has already asked for a load, so the list is emptied to leave just what the show request
  // causes.
  fake->clear();
  Outcomes o;
  admob.showIntersitial(o.handler());
  EXPECT_EQ(o.values, std::vector<bool>{false});
  bool full = edition == ZuvoTandrilGameFrameworkAddons::GAME_FULL;
  // The unanswered show costs the full edition two load calls and the kids edition one. No
  // showInterstitial is recorded for either, as nothing was loaded.
  EXPECT_EQ(fake->calls, (full ? Calls{"loadInterstitial", "loadInterstitial"} : Calls{"loadInterstitial"}));
}

INSTANTIATE_TEST_SUITE_P(Editions, AdMobNotLoaded,
                         ::testing::Values(ZuvoTandrilGameFrameworkAddons::GAME_FULL,
                                           ZuvoTandrilGameFrameworkAddons::GAME_KIDS));

TEST(AdMobModule, TheFirstNoticeDecidesOnceAndTheNextInterstitialIsRequested) {
  struct Case {
    const char* notice;
    bool shown;
  };
  // Leaving the application counts as shown, just as closing does; of these three notices the
  // failure alone gives false.
  const Case cases[] = {{AdMobExtension::AD_CLOSED, true},
                        {AdMobExtension::AD_LEFT_APPLICATION, true},
                        {AdMobExtension::AD_FAILED, false}};
  ServiceHarness s;
  auto fake = installExtension<FakeAdMob>("admob");
  auto& admob = ZuvoTandrilVelkAdMobModule::instance();
  admob.init("app", std::nullopt, "inter");
  fake->loaded = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notice);
    // One module and one fake serve all the cases, so the calls of the case before are cleared to
    // keep the comparison exact.
    fake->clear();
    Outcomes o;
    admob.showIntersitial(o.handler());
    EXPECT_TRUE(o.values.empty()) << "not before the advertisement ends";
    EXPECT_EQ(fake->calls, Calls{"showInterstitial"});
    fake->dispatchEventWith(c.notice);
    fake->dispatchEventWith(AdMobExtension::AD_CLOSED);  // reaches nobody
    fake->dispatchEventWith(AdMobExtension::AD_FAILED);
    // Three notices went out and one value came back. In the AD_FAILED case the AD_CLOSED that
    // follows must neither turn false into true nor add a second value.
    EXPECT_EQ(o.values, std::vector<bool>{c.shown});
    EXPECT_EQ(fake->calls, (Calls{"showInterstitial", "loadInterstitial"})) << "one request, edition full";
  }
  // A null handler: the outcome still leads to the next request.
  fake->clear();
  admob.showIntersitial(nullptr);
  fake->dispatchEventWith(AdMobExtension::AD_CLOSED);
  EXPECT_EQ(fake->calls, (Calls{"showInterstitial", "loadInterstitial"}));
}

struct UnityInitCase {
  const char* name;
  System system;
  std::string gameId;
  Calls calls;
};
class UnityAdsInit : public ::testing::TestWithParam<UnityInitCase> {};

TEST_P(UnityAdsInit, HandsOverOnlyAGameIdOnAPhone) {
  const UnityInitCase& c = GetParam();
  ServiceHarness s(c.system);
  auto fake = installExtension<FakeUnityAds>("unityads");
  ZuvoTandrilUnity3dAdsModule::instance().init(c.gameId);
  // An empty id and a desktop each stop the hand-over on their own: the desktop case has a usable
  // id, and the empty id comes on a phone.
  EXPECT_EQ(fake->calls, c.calls);
}

INSTANTIATE_TEST_SUITE_P(Systems, UnityAdsInit,
                         ::testing::Values(UnityInitCase{"Android", kAndroidSystem, "g1", {"init g1"}},
                                           UnityInitCase{"iOS", kIosSystem, "g1", {"init g1"}},
                                           UnityInitCase{"EmptyId", kAndroidSystem, "", {}},
                                           UnityInitCase{"Desktop", kDesktopSystem, "g1", {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UnityAdsModule, AVideoEndsInOneOutcome) {
  struct Case {
    std::vector<const char*> notices;
    bool shown;
  };
  // Every list is raised to its end, so the later notices get their chance to change the result.
  // In the last case the failure comes first, and the close after it must not make the outcome
  // true or add another.
  const Case cases[] = {
      {{UnityAdsExtension::VIDEO_COMPLETED, UnityAdsExtension::VIDEO_COMPLETED, UnityAdsExtension::VIDEO_CLOSED}, true},
      {{UnityAdsExtension::VIDEO_CLOSED, UnityAdsExtension::VIDEO_COMPLETED}, true},
      {{UnityAdsExtension::VIDEO_FAILED, UnityAdsExtension::VIDEO_CLOSED}, false},
  };
  ServiceHarness s;
  auto fake = installExtension<FakeUnityAds>("unityads");
  auto& unity = ZuvoTandrilUnity3dAdsModule::instance();
  // No init is called in this test; a ready video is enough for a show request to start.
  fake->ready = true;
  for (const Case& c : cases) {
    Outcomes o;
    unity.showIntersitial(o.handler());
    // Starting the video is not yet an outcome, so the list stays empty until a notice arrives.
    EXPECT_TRUE(o.values.empty());
    for (const char* n : c.notices) fake->dispatchEventWith(n);
    EXPECT_EQ(o.values, std::vector<bool>{c.shown}) << c.notices.front();
  }
  // A listener left on the extension could still call the handler of an Outcomes that died with
  // its pass of the loop.
  EXPECT_FALSE(fake->hasEventListener(UnityAdsExtension::VIDEO_COMPLETED)) << "no listener is left behind";
}

TEST(UnityAdsModule, NoReadyVideoOrNoSupportAnswersFalseInsideTheCall) {
  ServiceHarness s;
  auto fake = installExtension<FakeUnityAds>("unityads");
  auto& unity = ZuvoTandrilUnity3dAdsModule::instance();
  Outcomes o;
  unity.showIntersitial(o.handler());
  fake->ready = true;
  fake->supported = false;
  // The fake still says ready, but a device without support counts as having no video.
  EXPECT_FALSE(unity.isVideoReady());
  unity.showIntersitial(o.handler());
  // One list collects both requests: the first fails because no video is ready, the second because
  // support is missing.
  EXPECT_EQ(o.values, (std::vector<bool>{false, false}));
  EXPECT_TRUE(fake->calls.empty());
}

}  // namespace
