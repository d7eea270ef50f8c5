// The platform layer's loading screen: its two readiness counts. Outside the
// installed application there is none and both counts are given at once; a
// picture that cannot be read skips the loading screen and still counts.
#include <filesystem>

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "runtime/core/Runtime.h"
#include "tandril/extensions/ZuvoTandrilTraceModule.h"

namespace {

void loadFromInstallation(ZuvoTandrilGameFrameworkAddons& addons, const std::string& path,
                          std::function<void(bool)> done) {
  std::string file = (std::filesystem::path(rt::Runtime::instance().dataDir()) / path).string();
  addons.delayNative([file, done = std::move(done)] {
    std::error_code ec;
    bool ok = std::filesystem::is_regular_file(file, ec);
    if (!ok) {
      auto& trace = tandril::extensions::ZuvoTandrilTraceModule::instance();
      trace.log(tandril::extensions::ZuvoTandrilTraceModule::SYSTEM, "Loading screen skipped: no picture", file);
    }
    done(ok);
  });
}

}  // namespace

void ZuvoTandrilGameFrameworkAddons::setupPreroll() {
  if (!isNool()) {
    addReadiness(Readiness::PrerollImage);
    addReadiness(Readiness::PrerollBorder);
    return;
  }
  auto load = [this](const PrerollSource& source, Readiness count) {
    if (!source) {
      addReadiness(count);
      return;
    }
    rt::LifeToken token = _life.token();
    auto done = [this, token, count](bool) {
      if (!token.expired()) addReadiness(count);
    };
    if (_prerollLoader)
      _prerollLoader(*source, done);
    else
      loadFromInstallation(*this, *source, done);
  };
  load(_prerollImage, Readiness::PrerollImage);
  load(_prerollBorder, Readiness::PrerollBorder);
}

void ZuvoTandrilGameFrameworkAddons::clearPreroll() {}
