#pragma once
// The platform layer started for the service modules of the game services,
// rating, sharing and Facebook: the kids edition (so analytics are recorded),
// a null renderer as the display root and the built data (the busy overlay's
// picture). `userDir` keeps the stores of an earlier run (a restart).
#include <string>
#include <vector>

#include "AnalyticsTracker.h"
#include "ZuvoTandrilGameFrameworkAddons.h"
#include "runtime/render/Renderer.h"
#include "support/ServiceHarness.h"

namespace testsupport {

class StartedServices {
 public:
  explicit StartedServices(const System& system = kIosSystem,
                           const std::string& edition = ZuvoTandrilGameFrameworkAddons::GAME_KIDS,
                           const std::string& userDir = "")
      : services(system) {
    if (!userDir.empty()) rt::Runtime::instance().setUserDir(userDir);
    rt::Runtime::instance().setDataDir(POGGLEWOOD_DATA_DIR);
    auto& addons = services.ini(edition);
    addons.resolution(rt::Rectangle{0, 0, 1364, 768});
    rt::Renderer& renderer = h.makeRenderer();
    renderer.setViewPort(rt::Rectangle{0, 0, 1364, 768});
    addons.tandril(&renderer);
    renderer.start();
    addons.depositary();  // made on first use, with its own log lines
    clear();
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

  ServiceHarness services;
  StartupHarness& h = services.h;
  std::size_t mark = 0;
};

}  // namespace testsupport
