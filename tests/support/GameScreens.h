#pragma once
// The whole game booted headless (real stores, screen definitions and pack
// table), with helpers to open screens, tap the stage and find the top screen.
// Unless asked to keep it, the game's curtain (gate "gate") is replaced by one
// that covers for a few frames.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "games/GameEngine.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"
#include "support/GameBoot.h"
#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/forms/ZuvoTandrilGameFrameworkFormManager.h"
#include "tandril/gate/ZuvoTandrilGameFrameworkAbstractGate.h"
#include "tandril/gate/ZuvoTandrilGameFrameworkGatesManager.h"

namespace testsupport {

// Covers for 3 frames, closes, uncovers for 2 frames, finishes.
class CoveringGate : public tandril::gate::ZuvoTandrilGameFrameworkAbstractGate {
 public:
  static constexpr const char* NAME = "gate";
  void engine() override {
    start();
    auto& framework = tandril::ZuvoTandrilGameFramework::instance();
    framework.delay(
        [this] {
          close();
          tandril::ZuvoTandrilGameFramework::instance().delay([this] { finish(); }, 2, lifeToken());
        },
        3, lifeToken());
  }
};

class GameScreens {
 public:
  explicit GameScreens(const std::string& edition = "game_full", const std::string& playerType = "Desktop",
                       const std::function<void(rt::FakePlatform&)>& setUp = nullptr, bool curtain = false)
      : g(edition, playerType) {
    rt::Runtime::instance().setDataDir(POGGLEWOOD_DATA_DIR);
    if (setUp) setUp(*g.h.platform);  // before the game starts
    g.place();
    auto& framework = tandril::ZuvoTandrilGameFramework::instance();
    for (int i = 0; i < 200 && framework.state() != tandril::ZuvoTandrilGameFramework::State::Ready; ++i) g.h.frames(1);
    // The first screen's curtain runs to its end.
    settle();
    if (!curtain)
      tandril::gate::ZuvoTandrilGameFrameworkGatesManager::instance().add(
          tandril::gate::ZuvoTandrilGameFrameworkGateClass::of<CoveringGate>("test.CoveringGate"));
  }

  static tandril::forms::ZuvoTandrilGameFrameworkFormManager& manager() {
    return tandril::forms::ZuvoTandrilGameFrameworkFormManager::instance();
  }
  static games::GameEngine& shell() { return games::GameEngine::instance(); }

  void frames(int n) { g.h.frames(n); }
  // Steps until no gate runs, then one frame more.
  void settle() {
    for (int i = 0; i < 300 && gateActive(); ++i) g.h.frames(1);
    g.h.frames(1);
  }
  // Asks for a screen and lets its gate finish.
  void open(const std::string& name) {
    tandril::ZuvoTandrilGameFramework::instance().goToForm(name);
    frames(6);
  }
  void tap(double x, double y) {
    auto& touches = g.renderer->stage().touchProcessor();
    touches.processNow(0, rt::TouchPhase::Began, x, y);
    touches.processNow(0, rt::TouchPhase::Ended, x, y);
  }
  // Presses an element at its centre: a tap, or in a web page the native click.
  void press(const rt::DisplayObjectPtr& element) {
    rt::Rectangle b = element->getBounds(nullptr);
    double x = b.x + b.width / 2, y = b.y + b.height / 2;
    if (!ZuvoTandrilGameFrameworkAddons::instance().isBrowser()) return tap(x, y);
    const rt::Rectangle& v = g.renderer->viewPort();
    g.renderer->nativeStage().dispatchEventWith(rt::native::NativeStage::CLICK, true,
                                                {{"stageX", v.x + x * v.width / 1364}, {"stageY", v.y + y * v.height / 768}});
  }
  bool gateActive() const { return tandril::gate::ZuvoTandrilGameFrameworkGatesManager::instance().active(); }

  // The top screen as T (null when it is of another class or there is none).
  template <typename T>
  std::shared_ptr<T> top() const {
    auto& forms = manager().forms();
    return forms.empty() ? nullptr : std::dynamic_pointer_cast<T>(forms.back());
  }
  // The names of the open screens, oldest first.
  std::vector<std::string> stack() const {
    std::vector<std::string> out;
    for (auto& form : manager().forms()) out.push_back(form->formStructure()->name());
    return out;
  }
  bool logged(const std::string& line) const { return g.h.logged(line); }

  GameBoot g;
};

}  // namespace testsupport
