// The platform layer's loading screen: its two readiness counts. Outside the
// installed application there is none and both counts are given at once.
#include <filesystem>

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "runtime/core/Runtime.h"
#include "tandril/extensions/ZuvoTandrilTraceModule.h"

namespace {

// A picture of the installation directory, read on a later frame; `done`
// learns whether it is there. A missing picture skips the loading screen.
void loadPrerollPicture(ZuvoTandrilGameFrameworkAddons& addons, const std::string& path,
                        std::function<void(bool)> done, rt::LifeToken owner) {
  std::string file = (std::filesystem::path(rt::Runtime::instance().dataDir()) / path).string();
  addons.delayNative(
      [file, done = std::move(done)] {
        std::error_code ec;
        bool ok = std::filesystem::is_regular_file(file, ec);
        if (!ok) {
          auto& trace = tandril::extensions::ZuvoTandrilTraceModule::instance();
          trace.log(tandril::extensions::ZuvoTandrilTraceModule::SYSTEM, "Loading screen skipped: no picture", file);
        }
        done(ok);
      },
      1, std::move(owner));
}

}  // namespace

void ZuvoTandrilGameFrameworkAddons::setupPreroll() {
  if (!isNool()) {
    addReadiness(Readiness::PrerollImage);
    addReadiness(Readiness::PrerollBorder);
    return;
  }
  if (_prerollImage)
    loadPrerollPicture(*this, *_prerollImage, [this](bool) { addReadiness(Readiness::PrerollImage); },
                       _life.token());
  else
    addReadiness(Readiness::PrerollImage);
  if (_prerollBorder)
    loadPrerollPicture(*this, *_prerollBorder, [this](bool) { addReadiness(Readiness::PrerollBorder); },
                       _life.token());
  else
    addReadiness(Readiness::PrerollBorder);
}

void ZuvoTandrilGameFrameworkAddons::clearPreroll() {}
