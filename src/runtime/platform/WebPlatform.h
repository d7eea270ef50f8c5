#pragma once
// The platform of a run in a web page (an Emscripten build): a browser
// plug-in in the platform layer's terms, with the page's start parameters and
// the wasm heap as its memory. The window facts come from SDL as on desktop.
#ifdef __EMSCRIPTEN__
#include "runtime/platform/SdlPlatform.h"

namespace rt {

class WebPlatform : public SdlPlatform {
 public:
  WebPlatform();

  std::string playerType() const override { return "PlugIn"; }
  std::string version() const override { return identity_.version; }
  std::string os() const override { return identity_.os; }
  std::string manufacturer() const override { return identity_.manufacturer; }
  std::uint64_t totalMemory() const override;
  std::uint64_t freeMemory() const override;
  std::uint64_t privateMemory() const override;
  std::string programUrl() const override { return programUrl_; }
  std::map<std::string, std::string> startParameters() const override { return startParameters_; }

 private:
  struct Identity {
    std::string version, os, manufacturer;
  } identity_;
  std::string programUrl_;
  std::map<std::string, std::string> startParameters_;
};

}  // namespace rt
#endif
