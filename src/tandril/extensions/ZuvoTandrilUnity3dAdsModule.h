#pragma once
// Unity Ads video; inert without its native extension.
#include "runtime/core/EventDispatcher.h"
#include "tandril/extensions/NativeExtensions.h"

namespace tandril::extensions {

class ZuvoTandrilUnity3dAdsModule : public rt::EventDispatcher {
 public:
  static ZuvoTandrilUnity3dAdsModule& instance() {
    static ZuvoTandrilUnity3dAdsModule module;
    return module;
  }
  // Whether the native extension was found.
  bool isSupported() const { return _extension != nullptr; }

 private:
  ZuvoTandrilUnity3dAdsModule() : _extension(NativeExtensions::find("UnityAds")) {}
  std::shared_ptr<NativeExtension> _extension;
};

}  // namespace tandril::extensions
