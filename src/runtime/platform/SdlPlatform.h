#pragma once
// The platform of a real desktop run, answered by SDL and the OS.
#include "runtime/platform/Platform.h"

struct SDL_Window;

namespace rt {

class SdlPlatform : public Platform {
 public:
  // The window whose drawable size counts as the screen (null: the display's size).
  void setWindow(SDL_Window* window) { window_ = window; }

  std::string playerType() const override { return "Desktop"; }
  std::string version() const override;
  std::string os() const override;
  std::string manufacturer() const override { return "Linux"; }
  ScreenSize screenSize() const override;
  double contentScale() const override;
  double dpi() const override;
  std::string language() const override;
  bool hasAccelerometer() const override { return false; }
  bool supportsMultitouch() const override;
  bool openUrl(const std::string& url) override;
  std::uint64_t totalMemory() const override;
  std::uint64_t freeMemory() const override;
  std::uint64_t privateMemory() const override;
  std::uint64_t bytesLoaded() const override { return 1; }
  std::uint64_t bytesTotal() const override { return 1; }

 private:
  SDL_Window* window_ = nullptr;
};

}  // namespace rt
