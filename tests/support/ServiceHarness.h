#pragma once
// A started platform layer for the service modules: a fake platform of the
// chosen system (Android, iOS or the desktop), an edition, a descriptor, the
// "system" log lines captured, and frames that wait for real transfers.
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "support/Descriptors.h"
#include "support/StartupHarness.h"
#include "tandril/extensions/ZuvoTandrilTraceModule.h"

namespace testsupport {

struct System {
  const char* name;
  const char* version;
  const char* os;
};
inline const System kAndroidSystem{"Android", "AND 11,0,0,0", "Linux 3.4"};
inline const System kIosSystem{"iOS", "IOS 11,0,0,0", "iPhone OS 7.0 iPad3,4"};
inline const System kDesktopSystem{"Desktop", "LNX 11,0,0,0", "Linux"};

class ServiceHarness {
 public:
  explicit ServiceHarness(const System& system = kAndroidSystem, const std::string& playerType = "Desktop") : h(playerType) {
    h.platform->versionValue = system.version;
    h.platform->osValue = system.os;
    tandril::extensions::ZuvoTandrilTraceModule::instance().enableCategory("system");
  }

  // Starts the platform layer (and with it the more-games and interstitial modules).
  ZuvoTandrilGameFrameworkAddons& ini(const std::string& edition = ZuvoTandrilGameFrameworkAddons::GAME_FULL,
                                       const std::string& id = "Com.Test.Game", const std::string& version = "2.3") {
    auto& addons = ZuvoTandrilGameFrameworkAddons::instance();
    addons.game_type(edition);
    addons.ini(nullptr, "123456789", std::nullopt, std::nullopt, descriptor(id, version));
    return addons;
  }

  void frames(int n) { h.frames(n); }
  // Runs frames until the condition holds; transfers run on real time.
  bool runUntil(const std::function<bool()>& done, double seconds = 10) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      h.frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  bool logged(const std::string& line) const { return h.logged(line); }
  const std::vector<std::string>& lines() const { return h.lines(); }

  StartupHarness h;
};

}  // namespace testsupport
