#pragma once
// The whole game booted headless over the built data, up to the open main
// menu with its curtain lifted, with helpers to find, tap and open its screens. The runtime's answers
// (player type, version, OS) are those of the fake platform given.
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Button.h"
#include "support/GameBoot.h"
#include "tandril/forms/ZuvoTandrilGameFrameworkFormManager.h"
#include "tandril/gate/ZuvoTandrilGameFrameworkGatesManager.h"

namespace testsupport {

struct Runtime {
  const char* name;
  const char* playerType;
  const char* version;
  const char* os;
};

inline const Runtime kDesktop{"Desktop", "Desktop", "LNX 11,0,0,0", "Linux"};
inline const Runtime kAndroid{"Android", "Desktop", "AND 11,0,0,0", "Linux 3.4"};
inline const Runtime kIos{"iOS", "Desktop", "IOS 11,0,0,0", "iPhone OS 7.0 iPad3,4"};
inline const Runtime kWebPage{"WebPage", "PlugIn", "LNX 11,0,0,0", "Linux"};

class MenuScreens {
 public:
  // `liftCurtain` false stops on the frame on which the main menu opened.
  explicit MenuScreens(const std::string& edition, const Runtime& runtime = kDesktop, bool liftCurtain = true,
                       const ScreenShape& shape = {})
      : boot(edition, runtime.playerType, shape) {
    boot.h.platform->versionValue = runtime.version;
    boot.h.platform->osValue = runtime.os;
    rt::Runtime::instance().setDataDir(POGGLEWOOD_DATA_DIR);
    boot.place();
    for (int i = 0; i < 120 && !form("main_menu"); ++i) frames(1);
    // The curtain over the first screen lifts.
    for (int i = 0; i < 120 && liftCurtain && tandril::gate::ZuvoTandrilGameFrameworkGatesManager::instance().active(); ++i)
      frames(1);
  }

  static tandril::forms::ZuvoTandrilGameFrameworkFormManager& manager() {
    return tandril::forms::ZuvoTandrilGameFrameworkFormManager::instance();
  }
  void frames(int n) { boot.h.frames(n); }

  // The open screen of that name (the newest), or null.
  tandril::forms::FormPtr form(const std::string& name) const {
    auto& forms = manager().forms();
    for (auto it = forms.rbegin(); it != forms.rend(); ++it)
      if ((*it)->formStructure() && (*it)->formStructure()->name() == name) return *it;
    return nullptr;
  }
  template <typename T>
  std::shared_ptr<T> formAs(const std::string& name) const {
    return std::dynamic_pointer_cast<T>(form(name));
  }
  std::vector<std::string> openNames() const {
    std::vector<std::string> out;
    for (auto& f : manager().forms()) out.push_back(f->formStructure()->name());
    return out;
  }

  // A tap at a stage point, processed at once.
  void tapAt(double x, double y) {
    auto& touches = boot.renderer->stage().touchProcessor();
    touches.processNow(0, rt::TouchPhase::Began, x, y);
    touches.processNow(0, rt::TouchPhase::Ended, x, y);
  }
  // A tap at the centre of the object as the stage shows it.
  void tap(rt::DisplayObject& object) {
    rt::Rectangle r = object.getBounds(nullptr);
    tapAt(r.x + r.width / 2, r.y + r.height / 2);
  }
  // Taps the named button of the newest open screen of that name.
  void tap(const std::string& screen, const std::string& button) {
    auto f = form(screen);
    if (!f) return;
    for (auto& b : f->formButtons())
      if (b->name() == button) return tap(*b);
  }
  // Opens a screen and waits for its gate to finish.
  void open(const std::string& name, const rt::Record& params = nullptr) {
    manager().go(name, params);
    settle();
  }
  // Frames until no gate runs (at most 120).
  void settle() {
    frames(1);
    for (int i = 0; i < 120 && tandril::gate::ZuvoTandrilGameFrameworkGatesManager::instance().active(); ++i)
      frames(1);
  }
  bool logged(const std::string& line) const { return boot.h.logged(line); }
  int count(const std::string& line) const {
    int n = 0;
    for (auto& l : boot.h.lines()) n += l == line;
    return n;
  }

  GameBoot boot;
};

}  // namespace testsupport
