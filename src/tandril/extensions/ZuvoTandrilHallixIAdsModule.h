#pragma once
// Banner and full-screen iAds through the runtime vendor's stage-ad
// extension. Raises "iads_begin" and "iads_finished" around ad actions, in
// alternation, beginning with "iads_begin". Nothing in this game sets it up.
#include <cstdint>
#include <memory>

#include "runtime/core/EventDispatcher.h"
#include "tandril/extensions/StageAdExtension.h"

namespace tandril::extensions {

class ZuvoTandrilHallixIAdsModule : public rt::EventDispatcher {
 public:
  static ZuvoTandrilHallixIAdsModule& instance();

  // 0 none, 1 top, any other value bottom.
  void iniBannerAd(std::uint32_t position);
  bool iniFullScreenAd();
  void hide();
  void show();
  // Attaches or detaches the banner for a while; only while it is meant to show.
  void tmpShow(bool on);

  bool isAvailable() const { return _extension && _extension->isSupported(); }
  const std::shared_ptr<StageAd>& banner() const { return _ads; }
  const std::shared_ptr<StageAd>& fullScreenAd() const { return _ads_intersitial; }

 private:
  ZuvoTandrilHallixIAdsModule() = default;
  std::shared_ptr<StageAdExtension> lookUp();
  void onBannerActionBegin();
  void onBannerActionFinished();

  bool _bShow = true;
  bool _bBegin = false;
  std::shared_ptr<StageAdExtension> _extension;
  std::shared_ptr<StageAd> _ads;
  std::shared_ptr<StageAd> _ads_intersitial;
};

}  // namespace tandril::extensions
