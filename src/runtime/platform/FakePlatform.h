/*
 * Answers the platform's questions from public fields, so a test assigns a field and the next call
 * returns it. openUrl() and allowScriptingFrom() apply the shared address checks and record what
 * they accept, without opening or contacting anything.
 */
#pragma once
// A platform whose every answer a test can set.
#include <vector>

#include "runtime/platform/Platform.h"

namespace rt {

// capabilities() is not overridden, so the inherited version builds its text from the values set
// here.
class FakePlatform : public Platform {
 public:
  std::string playerTypeValue = "Desktop";
  std::string versionValue = "LNX 1,0,0,0";
  std::string osValue = "Linux";
  std::string manufacturerValue = "Linux";
  ScreenSize screen{1364, 768};
  double contentScaleValue = 1;
  double dpiValue = 96;
  std::string languageValue = "en";
  bool accelerometer = false;
  bool multitouch = false;
  // Equal numbers mean a fully loaded program; a test of loading progress sets loaded below total.
  std::uint64_t loaded = 1;
  std::uint64_t total = 1;
  // The defaults are 1 GiB in total, 512 MiB free and 64 MiB private.
  std::uint64_t memoryTotal = 1ull << 30;
  std::uint64_t memoryFree = 1ull << 29;
  std::uint64_t memoryPrivate = 1ull << 26;
  // Accepted addresses in call order, repeats included.
  std::vector<std::string> openedUrls;
  std::string programUrlValue = "https://games.pogglewood.example/play/pogglewood.bin";
  std::map<std::string, std::string> startParametersValue;
  std::vector<std::string> scriptingOrigins;
  std::vector<std::string> fonts;

  std::string playerType() const override { return playerTypeValue; }
  std::string version() const override { return versionValue; }
  std::string os() const override { return osValue; }
  std::string manufacturer() const override { return manufacturerValue; }
  ScreenSize screenSize() const override { return screen; }
  double contentScale() const override { return contentScaleValue; }
  double dpi() const override { return dpiValue; }
  std::string language() const override { return languageValue; }
  bool hasAccelerometer() const override { return accelerometer; }
  bool supportsMultitouch() const override { return multitouch; }
  bool openUrl(const std::string& url) override {
    // A refused address leaves the record unchanged, so a test can check both the answer and the
    // list.
    if (!isWebAddress(url)) return false;
    openedUrls.push_back(url);
    return true;
  }
  std::uint64_t totalMemory() const override { return memoryTotal; }
  std::uint64_t freeMemory() const override { return memoryFree; }
  std::uint64_t privateMemory() const override { return memoryPrivate; }
  std::uint64_t bytesLoaded() const override { return loaded; }
  std::uint64_t bytesTotal() const override { return total; }
  std::string programUrl() const override { return programUrlValue; }
  std::map<std::string, std::string> startParameters() const override { return startParametersValue; }
  bool allowScriptingFrom(const std::string& origin) override {
    // An origin with a path is refused here, since a slash fails the check.
    if (!isScriptingOrigin(origin)) return false;
    scriptingOrigins.push_back(origin);
    return true;
  }
  std::vector<std::string> embeddedFonts() const override { return fonts; }
};

}  // namespace rt
