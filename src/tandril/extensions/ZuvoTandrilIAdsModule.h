#pragma once
// iAd banners and interstitials; raises the "iads_*" events when its extension reports them.
#include "runtime/core/EventDispatcher.h"
#include "tandril/extensions/NativeExtensions.h"

namespace tandril::extensions {

class ZuvoTandrilIAdsModule : public rt::EventDispatcher {
 public:
  static ZuvoTandrilIAdsModule& instance() {
    static ZuvoTandrilIAdsModule module;
    return module;
  }
  // Whether the native extension was found.
  bool isSupported() const { return _extension != nullptr; }

 private:
  ZuvoTandrilIAdsModule() : _extension(NativeExtensions::find("IAd")) {}
  std::shared_ptr<NativeExtension> _extension;
};

}  // namespace tandril::extensions
