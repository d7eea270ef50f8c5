#pragma once
// A started platform layer for service-module tests: fake platform (answers
// settable per runtime), null renderer as the display root, the built data
// (the busy overlay's picture), the kids edition so analytics are recorded,
// and the "system" log category on.
#include <string>
#include <vector>

#include "AnalyticsTracker.h"
#include "ZuvoTandrilGameFrameworkAddons.h"
#include "runtime/render/Renderer.h"
#include "support/Descriptors.h"
#include "support/StartupHarness.h"
#include "tandril/extensions/ZuvoTandrilTraceModule.h"

namespace testsupport {

struct ServiceRuntime {
  const char* version;
  const char* os;
};
inline const ServiceRuntime kIosRuntime{"IOS 11,0,0,0", "iPhone OS 7.0 iPhone5,2"};
inline const ServiceRuntime kAndroidRuntime{"AND 11,0,0,0", "Linux 3.4"};
inline const ServiceRuntime kDesktopRuntime{"LNX 11,0,0,0", "Linux"};

class ServiceHarness {
 public:
  // `userDir` keeps the stores of an earlier run (a restart); empty: a fresh folder.
  explicit ServiceHarness(const ServiceRuntime& runtime = kIosRuntime,
                          const std::string& edition = ZuvoTandrilGameFrameworkAddons::GAME_KIDS,
                          const std::string& userDir = "") {
    if (!userDir.empty()) rt::Runtime::instance().setUserDir(userDir);
    h.platform->versionValue = runtime.version;
    h.platform->osValue = runtime.os;
    rt::Runtime::instance().setDataDir(POGGLEWOOD_DATA_DIR);
    tandril::extensions::ZuvoTandrilTraceModule::instance().enableCategory("system");
    auto& addons = ZuvoTandrilGameFrameworkAddons::instance();
    addons.game_type(edition);
    addons.ini(nullptr, "1", std::nullopt, std::nullopt, descriptor("Com.Test.Game"));
    addons.resolution(rt::Rectangle{0, 0, 1364, 768});
    rt::Renderer& renderer = h.makeRenderer();
    renderer.setViewPort(rt::Rectangle{0, 0, 1364, 768});
    addons.tandril(&renderer);
    renderer.start();
    addons.depositary();  // made on first use, with its own log lines
    rt::Log::instance().clearCaptured();
  }

  // Analytics actions sent since start or the last clear().
  std::vector<std::string> actions() const {
    std::vector<std::string> out;
    if (auto* t = ZuvoTandrilGameFrameworkAddons::instance().tracker())
      for (std::size_t i = mark; i < t->sent().size(); ++i) out.push_back(t->sent()[i].action);
    return out;
  }
  const std::vector<std::string>& lines() const { return h.lines(); }
  void clear() {
    rt::Log::instance().clearCaptured();
    if (auto* t = ZuvoTandrilGameFrameworkAddons::instance().tracker()) mark = t->sent().size();
  }

  StartupHarness h;
  std::size_t mark = 0;
};

}  // namespace testsupport
