#pragma once
// iAd banners and full-screen ads; raises "iads_begin" and "iads_finished".
#include "runtime/core/EventDispatcher.h"
#include "tandril/extensions/NativeExtensions.h"

namespace tandril::extensions {

class ZuvoTandrilHallixIAdsModule : public rt::EventDispatcher {
 public:
  static ZuvoTandrilHallixIAdsModule& instance() {
    static ZuvoTandrilHallixIAdsModule module;
    return module;
  }
  // Whether the native extension was found.
  bool isSupported() const { return _extension != nullptr; }

 private:
  ZuvoTandrilHallixIAdsModule() : _extension(NativeExtensions::find("IAd")) {}
  std::shared_ptr<NativeExtension> _extension;
};

}  // namespace tandril::extensions
