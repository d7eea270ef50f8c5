// The two iAd modules: set-up, the begin/finish alternation, the visibility
// calls and staying inert without an extension.
#include <gtest/gtest.h>

#include "ZuvoTandrilGameFrameworkAddonsEvents.h"
#include "support/FakeAdExtensions.h"
#include "support/ServiceHarness.h"
#include "tandril/extensions/ZuvoTandrilHallixIAdsModule.h"
#include "tandril/extensions/ZuvoTandrilIAdsModule.h"

namespace {

using namespace testsupport;
using tandril::extensions::ZuvoTandrilHallixIAdsModule;
using tandril::extensions::ZuvoTandrilIAdsModule;
using Events = ZuvoTandrilGameFrameworkAddonsEvents;
using Calls = std::vector<std::string>;

// Every "iads_*" event the module raises, in order.
Calls recordEvents(rt::EventDispatcher& module, Calls& seen) {
  // The name is captured by value because the loop variable changes on each pass. The list is
  // captured by reference, so it must outlive the events the module raises.
  for (const char* t : {Events::IADS_BEGIN, Events::IADS_FINISHED, Events::IADS_LOADED, Events::IADS_FAILED,
                        Events::IADS_INTERSITIALS_BEGIN, Events::IADS_INTERSITIALS_FINISHED})
    module.addEventListener(t, [&seen, t](rt::Event&) { seen.push_back(t); });
  // This copy is made before an event has been raised, so the tests read the list they passed in
  // and ignore the result.
  return seen;
}

TEST(HallixIAdsModule, WithoutTheExtensionLogsTheLineAndShowsNothing) {
  ServiceHarness s(kIosSystem);
  // Creating the instance writes to the log, so it is done first and the capture is emptied after
  // it. Otherwise the exact comparison of lines below would also meet text that is not under test.
  ZuvoTandrilGameFrameworkAddons::instance();  // its banner
  rt::Log::instance().clearCaptured();
  auto& ads = ZuvoTandrilHallixIAdsModule::instance();
  ads.iniBannerAd(1);
  EXPECT_FALSE(ads.iniFullScreenAd());
  ads.iniBannerAd(0);
  ads.hide();
  ads.show();
  ads.tmpShow(false);
  EXPECT_EQ(ads.banner(), nullptr);
  const std::string line = "system iAds::Error INI iAds System. Exctension should be in PACKAGE Error: class "
                           "com.pogglewood.ane.stageads.StageAdExtension is not exist";
  // The two set-up attempts give one error line each and the argument 0 gives the disabled line,
  // while hide, show and tmpShow stay silent.
  EXPECT_EQ(s.lines(), (Calls{line, line, "system iAds::Disabled"}));
}

TEST(HallixIAdsModule, ABannerHiddenBeforeItsSetUpIsDetachedAtOnceAndTemporaryShowsKeepTheMark) {
  ServiceHarness s(kIosSystem);
  auto ext = installExtension<FakeStageAds>("stageads");
  auto& ads = ZuvoTandrilHallixIAdsModule::instance();
  // Hiding comes before there is a banner, so the module has to remember the wish until the
  // set-up.
  ads.hide();
  ads.iniBannerAd(2);
  ASSERT_NE(ext->banner, nullptr);
  EXPECT_EQ(ext->banner->alignment, "bottom");
  EXPECT_FALSE(ext->banner->attached);
  // The banner was attached once and then taken off again: the count is 1 although it is not
  // attached now.
  EXPECT_EQ(ext->banner->attaches, 1);
  ads.tmpShow(true);
  EXPECT_FALSE(ext->banner->attached) << "only while it is meant to show";
  ads.show();
  EXPECT_TRUE(ext->banner->attached);
  ads.tmpShow(false);
  EXPECT_FALSE(ext->banner->attached);
  // tmpShow(false) took the banner down without changing the mark that show had set, so this call
  // brings it back. After hide, the same call did nothing.
  ads.tmpShow(true);
  EXPECT_TRUE(ext->banner->attached);
  ext->supported = false;
  ads.hide();
  EXPECT_TRUE(ext->banner->attached) << "an unsupported device is left alone";
  EXPECT_TRUE(s.logged("system Hallix iAds::Initialised"));
}

TEST(HallixIAdsModule, BeginAndFinishAlternateAndEveryNoticeIsTracked) {
  ServiceHarness s(kIosSystem);
  s.ini(ZuvoTandrilGameFrameworkAddons::GAME_KIDS);
  auto ext = installExtension<FakeStageAds>("stageads");
  auto& ads = ZuvoTandrilHallixIAdsModule::instance();
  Calls seen;
  recordEvents(ads, seen);
  ads.iniBannerAd(1);
  ASSERT_TRUE(ads.iniFullScreenAd());
  EXPECT_EQ(ext->banner->alignment, "top");
  EXPECT_TRUE(ext->fullScreen->attached);
  ext->banner->dispatchEventWith(StageAd::ACTION_BEGIN);
  ext->fullScreen->dispatchEventWith(StageAd::ACTION_BEGIN);
  ext->banner->dispatchEventWith(StageAd::ACTION_COMPLETE);
  ext->fullScreen->dispatchEventWith(StageAd::ACTION_COMPLETE);
  // Both advertisements share one begun state. The full-screen begin falls inside the banner's and
  // is dropped, the banner's completion ends the state, and the full-screen completion then finds
  // nothing to end.
  EXPECT_EQ(seen, (Calls{"iads_begin", "iads_finished"}));
  ext->fullScreen->dispatchEventWith(StageAd::ACTION_BEGIN);
  ext->fullScreen->dispatchEventWith(StageAd::LOAD_FAILED);
  ext->fullScreen->dispatchEventWith(StageAd::ACTION_BEGIN);
  ext->fullScreen->dispatchEventWith(StageAd::UNLOADED);
  // A failed load and an unload end an open begin just as a completion does, so a listener that
  // stopped something on begin also hears the finish in these cases.
  EXPECT_EQ(seen, (Calls{"iads_begin", "iads_finished", "iads_begin", "iads_finished", "iads_begin", "iads_finished"}));
}

TEST(IAdsModule, WithoutTheExtensionEverySetUpFailsWithItsEvent) {
  ServiceHarness s(kIosSystem);
  auto& ads = ZuvoTandrilIAdsModule::instance();
  Calls seen;
  recordEvents(ads, seen);
  ads.iniBannerAd(1);
  EXPECT_FALSE(ads.iniFullScreenAd());
  ads.iniBannerAd(0);
  ads.hideBanner();
  ads.showBanner();
  ads.destroyBannerAd();
  // One failure comes from the banner set-up and one from the full-screen set-up. The argument 0
  // logs that advertising is disabled and raises no event, and hiding, showing or destroying a
  // banner that does not exist is silent as well.
  EXPECT_EQ(seen, (Calls{"iads_failed", "iads_failed"}));
  EXPECT_TRUE(s.logged("system iAds::Disabled"));
}

TEST(IAdsModule, TheFirstBannerMakesTheInstanceAtTheTopAndItsNoticesBecomeEvents) {
  ServiceHarness s(kIosSystem);
  auto ext = installExtension<FakeIAd>("iad");
  auto& ads = ZuvoTandrilIAdsModule::instance();
  Calls seen;
  recordEvents(ads, seen);
  ads.iniBannerAd(1);
  EXPECT_EQ(ads.iAd(), ext);
  EXPECT_EQ(ext->calls, Calls{"createBannerAd top"});
  ads.iniBannerAd(2);  // replaces its listeners instead of adding to them
  ext->dispatchEventWith(IAdExtension::BANNER_LOADED);
  ext->dispatchEventWith(IAdExtension::BANNER_ACTION_BEGIN, false, {{"willLeaveApplication", true}});
  ext->dispatchEventWith(IAdExtension::BANNER_ACTION_FINISHED);
  ext->dispatchEventWith(IAdExtension::BANNER_ACTION_BEGIN, false, {{"willLeaveApplication", false}});
  ext->dispatchEventWith(IAdExtension::BANNER_ACTION_FINISHED);
  ext->dispatchEventWith(IAdExtension::BANNER_FAILED);
  // The two begin and finish pairs differ only in willLeaveApplication, and just one pair comes
  // out as events; the finish of the other is dropped along with its begin. The single iads_loaded
  // shows that the second set-up did not double the listeners.
  EXPECT_EQ(seen, (Calls{"iads_loaded", "iads_begin", "iads_finished", "iads_failed"}));
  ext->clear();
  ads.hideBanner();
  ads.showBanner();
  ads.destroyBannerAd();
  // Hiding and showing change the visibility of the same banner, with animation; neither creates a
  // new one or destroys it.
  EXPECT_EQ(ext->calls,
            (Calls{"setBannerVisibility hidden animated", "setBannerVisibility shown animated", "destroyBannerAd"}));
}

TEST(IAdsModule, InterstitialsBeginEveryTimeAndADeviceWithoutThemGetsATopBanner) {
  ServiceHarness s(kIosSystem);
  auto ext = installExtension<FakeIAd>("iad");
  auto& ads = ZuvoTandrilIAdsModule::instance();
  Calls seen;
  recordEvents(ads, seen);
  ASSERT_TRUE(ads.iniFullScreenAd());
  EXPECT_EQ(ext->calls, Calls{"loadInterstitial true"});
  ext->dispatchEventWith(IAdExtension::INTERSTITIAL_ACTION_BEGIN);
  // A second begin in a row is passed on here, unlike in the Hallix module, where it is dropped.
  // Listeners must therefore bear a repeated begin.
  ext->dispatchEventWith(IAdExtension::INTERSTITIAL_ACTION_BEGIN);
  ext->dispatchEventWith(IAdExtension::INTERSTITIAL_ACTION_FINISHED);
  ext->dispatchEventWith(IAdExtension::INTERSTITIAL_LOADED);
  // A loaded interstitial raises the same iads_loaded as a loaded banner, so that event alone does
  // not tell which of them arrived.
  EXPECT_EQ(seen,
            (Calls{"iads_intersitials_begin", "iads_intersitials_begin", "iads_intersitials_finished", "iads_loaded"}));
  ext->clear();
  ext->interstitials = false;
  // False says that no interstitial is coming, yet the call still has an effect: a banner at the
  // top is created in its place.
  EXPECT_FALSE(ads.iniFullScreenAd());
  EXPECT_EQ(ext->calls, Calls{"createBannerAd top"});
}

}  // namespace
