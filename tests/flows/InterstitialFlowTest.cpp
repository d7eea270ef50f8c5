// The full edition on a phone: level ends ask for an interstitial, at most one
// shown per interval, with the music silenced until the advertisement ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "ZuvoTandrilGameFrameworkAddonsEvents.h"
#include "runtime/core/Runtime.h"
#include "support/FakeAdExtensions.h"
#include "support/LoopbackHttpServer.h"
#include "support/MenuScreens.h"
#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/extensions/ZuvoTandrilInterstitialModule.h"
#include "tandril/media/ZuvoTandrilGameFrameworkMusic.h"

namespace {

using namespace testsupport;
using tandril::ZuvoTandrilGameFramework;
using tandril::extensions::ZuvoTandrilInterstitialModule;

// Wraps the star count in a one-element array, the form in which the complete screen takes its
// parameter.
rt::Record starsParam(int n) { return rt::Record::array({n}); }

TEST(InterstitialFlow, LevelEndsShowOneAdvertisementPerIntervalWithTheMusicOffMeanwhile) {
  LoopbackHttpServer server;
  // The short ids return in the calls checked below, which proves that the modules were set up
  // from this answer. Only the first network has its show flag at 1.
  const std::string system = "<admob><appID>a</appID><keyBanner>b</keyBanner><keyFullScreen>f</keyFullScreen>"
                             "<show>1</show></admob><unity3d><gameID>g</gameID><show>0</show></unity3d>";
  server.route("/xml/mobile/pogglewood.full/promo.xml",
               {200, "<promo><item><version>1.0.2</version><full><interval>60000</interval><android>" + system +
                         "</android></full></item></promo>"});
  // The settings, the fake extension and the ready listener all come before the boot, which starts
  // the request for the promo file.
  changeSettings({{"promo_host", server.url("")}, {"httpAllowLoopback", true}});
  auto admob = installExtension<FakeAdMob>("admob");
  bool ready = false;
  ZuvoTandrilInterstitialModule::instance().addEventListener(ZuvoTandrilGameFrameworkAddonsEvents::INTERSTITIAL_READY,
                                                             [&](rt::Event&) { ready = true; });
  MenuScreens s("game_full", kAndroid);
  // The answer comes over a real socket, so the wait is bounded by real time. The loop runs frames
  // to let the game take it in and sleeps briefly between them.
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!ready && std::chrono::steady_clock::now() < end) {
    s.frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(ready);
  ASSERT_EQ(admob->calls, (std::vector<std::string>{"init a", "initBanner b", "initInterstitial f", "loadInterstitial"}));
  // From here on the fake reports a loaded advertisement, so a refusal below comes from the
  // interval alone.
  admob->loaded = true;
  auto& music = ZuvoTandrilGameFramework::instance().music();
  auto& runtime = rt::Runtime::instance();
  // Counts the show calls over the whole test, so the expected number grows from 1 to 2.
  auto shows = [&] { return std::count(admob->calls.begin(), admob->calls.end(), "showInterstitial"); };

  s.open("complete", starsParam(2));
  EXPECT_EQ(shows(), 1);
  EXPECT_DOUBLE_EQ(music.volume(), 0) << "silent while the advertisement shows";
  ASSERT_NE(s.form("complete"), nullptr) << "the screen is there below it";
  s.frames(30);
  admob->dispatchEventWith(AdMobExtension::AD_CLOSED);
  EXPECT_DOUBLE_EQ(music.volume(), 1);

  // Within the interval: refused, the music is back before the screen is built.
  runtime.setEpochMs(runtime.epochMs() + 50'000);
  s.open("lost");
  EXPECT_EQ(shows(), 1);
  EXPECT_DOUBLE_EQ(music.volume(), 1);

  runtime.setEpochMs(runtime.epochMs() + 11'000);
  // At least 61 s have now passed since the first advertisement, more than the 60 s interval. The
  // request refused at 50 s did not start the interval anew.
  s.open("complete", starsParam(1));
  EXPECT_EQ(shows(), 2);
  EXPECT_DOUBLE_EQ(music.volume(), 0);
  // Leaving the application for the advertisement ends the silence just as closing it does.
  admob->dispatchEventWith(AdMobExtension::AD_LEFT_APPLICATION);
  EXPECT_DOUBLE_EQ(music.volume(), 1);
  EXPECT_TRUE(music.music());
}

TEST(InterstitialFlow, TheKidsEditionAsksForNone) {
  auto admob = installExtension<FakeAdMob>("admob");
  MenuScreens s("game_kids", kAndroid);
  // The extension is present and loaded, so nothing but the edition keeps the advertisements away.
  admob->loaded = true;
  s.open("complete", starsParam(3));
  s.open("lost");
  EXPECT_EQ(std::count(admob->calls.begin(), admob->calls.end(), "showInterstitial"), 0);
}

}  // namespace
