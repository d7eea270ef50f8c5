#pragma once
// Boots the game as the entry point does: the main class registered by name,
// a renderer, the Preloader placed on the native stage. Records the start-up
// events of the hub, the platform layer and the asset store manager in order.
#include <memory>
#include <string>
#include <vector>

#include "GameClasses.h"
#include "NativeClasses.h"
#include "PogglewoodMobile.h"
#include "Preloader.h"
#include "ZuvoTandrilGameFrameworkAddons.h"
#include "ZuvoTandrilGameFrameworkAddonsEvents.h"
#include "support/StartupHarness.h"
#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/ZuvoTandrilGameFrameworkEvent.h"
#include "tandril/depositary/ZuvoTandrilGameFrameworkDepositaryManager.h"

namespace testsupport {

class GameBoot {
 public:
  explicit GameBoot(const std::string& edition, const std::string& playerType = "Desktop",
                    const ScreenShape& shape = {})
      : h(playerType) {
    PogglewoodMobile::edition(edition);
    registerGameClasses();
    h.platform->screen = {shape.width, shape.height};
    renderer = &h.makeRenderer(shape);
  }

  // Places the Preloader; the start-up then runs on the frames that follow.
  void place() {
    preloader = Preloader::create();
    placeOnNativeStage(renderer->nativeStage(), preloader);
    ZuvoTandrilGameFrameworkAddons::instance().watchContext(*renderer);
  }

  // Records every type in `types` raised on the hub, the platform layer or the manager.
  void record(const std::vector<std::string>& types) {
    using tandril::ZuvoTandrilGameFramework;
    using tandril::depositary::ZuvoTandrilGameFrameworkDepositaryManager;
    for (auto& type : types) {
      ZuvoTandrilGameFramework::instance().addEventListener(type, [this, type](rt::Event&) { events.push_back("hub " + type); });
      ZuvoTandrilGameFrameworkAddons::instance().addEventListener(
          type, [this, type](rt::Event&) { events.push_back("addons " + type); });
    }
  }

  std::shared_ptr<PogglewoodMobile> main() const {
    if (!preloader || preloader->numChildren() == 0) return nullptr;
    return std::dynamic_pointer_cast<PogglewoodMobile>(preloader->getChildAt(0));
  }

  StartupHarness h;
  rt::Renderer* renderer = nullptr;
  std::shared_ptr<Preloader> preloader;
  std::vector<std::string> events;
};

}  // namespace testsupport
