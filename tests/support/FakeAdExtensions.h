/*
 * Three of the fakes write their commands as text lines to an inherited CallLog, so a test can
 * compare order and arguments; queries leave no line. The stage ads keep no log: their factory
 * hands out ads that count attaches and detaches, and holds on to the newest of each kind for the
 * test to inspect. Loading an ad does not make it ready; the test sets that flag itself.
 */
#pragma once
// Fakes of the advertising extensions: they record their calls, answer from
// fields a test sets, and raise their notices when the test says so.
#include <memory>
#include <stdexcept>
#include <string>

#include "support/FakeExtensions.h"
#include "tandril/extensions/AdMobExtension.h"
#include "tandril/extensions/IAdExtension.h"
#include "tandril/extensions/StageAdExtension.h"
#include "tandril/extensions/UnityAdsExtension.h"

namespace testsupport {

using namespace tandril::extensions;

class FakeAdMob : public AdMobExtension, public CallLog {
 public:
  bool loaded = false;
  bool failInit = false;

  void init(const std::shared_ptr<rt::native::NativeStage>&, const std::optional<std::string>& appId) override {
    // Thrown before the record, so a refused init leaves no line in calls.
    if (failInit) throw std::runtime_error("AdMob refused");
    record("init " + appId.value_or("null"));
  }
  // The banner size is not logged, so a test cannot tell sizes apart.
  void initBanner(const std::string& unitId, BannerSize) override { record("initBanner " + unitId); }
  void disposeBanner() override { record("disposeBanner"); }
  void initInterstitial(const std::string& unitId) override { record("initInterstitial " + unitId); }
  void loadInterstitial() override { record("loadInterstitial"); }
  bool isInterstitialLoaded() override { return loaded; }
  void showInterstitial() override { record("showInterstitial"); }
};

class FakeUnityAds : public UnityAdsExtension, public CallLog {
 public:
  bool supported = true;
  bool ready = false;

  bool isSupported() const override { return supported; }
  void init(const std::string& gameId) override { record("init " + gameId); }
  bool isVideoReady() override { return ready; }
  void showVideo() override { record("showVideo"); }
};

class FakeStageAd : public StageAd {
 public:
  std::string alignment;
  bool attached = false;
  // Attach, detach, attach leaves attached true with attaches 2 and detaches 1, which shows
  // repeats that the flag alone would hide.
  int attaches = 0, detaches = 0;

  void setAlignment(const std::string& a) override { alignment = a; }
  void attach(const std::shared_ptr<rt::native::NativeStage>&) override {
    attached = true;
    ++attaches;
  }
  void detach() override {
    attached = false;
    ++detaches;
  }
};

class FakeStageAds : public StageAdExtension {
 public:
  bool supported = true;
  std::shared_ptr<FakeStageAd> banner, fullScreen;

  bool isSupported() const override { return supported; }
  std::shared_ptr<StageAd> createBanner() override { return banner = std::make_shared<FakeStageAd>(); }
  std::shared_ptr<StageAd> createFullScreenAd(const std::shared_ptr<rt::native::NativeStage>& stage) override {
    fullScreen = std::make_shared<FakeStageAd>();
    // The factory attaches the full-screen ad itself, so attaches is already 1 on return, while a
    // new banner starts at 0.
    fullScreen->attach(stage);
    return fullScreen;
  }
};

class FakeIAd : public IAdExtension, public CallLog {
 public:
  bool available = true;
  bool interstitials = true;

  bool isIAdAvailable() override { return available; }
  void createBannerAd(Alignment a, ContentSize, ContentSize) override {
    // Every alignment but Top is logged as bottom, and both content sizes are dropped.
    record(std::string("createBannerAd ") + (a == Alignment::Top ? "top" : "bottom"));
  }
  void setBannerVisibility(bool visible, bool animated) override {
    record(std::string("setBannerVisibility ") + (visible ? "shown" : "hidden") + (animated ? " animated" : ""));
  }
  void destroyBannerAd() override { record("destroyBannerAd"); }
  bool isInterstitialAvailable() override { return interstitials; }
  void loadInterstitial(bool showWhenLoaded) override {
    record(std::string("loadInterstitial ") + (showWhenLoaded ? "true" : "false"));
  }
};

}  // namespace testsupport
