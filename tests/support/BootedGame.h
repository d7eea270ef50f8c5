#pragma once
// The game booted with its built stores up to an open main menu (a stand-in
// class unless the real one is registered), with helpers to open screens and
// press their buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/GameBoot.h"
#include "tandril/forms/ZuvoTandrilGameFrameworkFormClasses.h"
#include "tandril/forms/ZuvoTandrilGameFrameworkFormManager.h"

namespace testsupport {

class MenuStandIn : public tandril::forms::ZuvoTandrilGameFrameworkAbstractForm {};

class BootedGame {
 public:
  explicit BootedGame(const std::string& edition) : g(edition) {
    auto& classes = tandril::forms::ZuvoTandrilGameFrameworkFormClasses::instance();
    if (!classes.has("forms.GameMainMenuForm")) classes.add<MenuStandIn>("forms.GameMainMenuForm");
    rt::Runtime::instance().setDataDir(POGGLEWOOD_DATA_DIR);
    g.place();
    for (int i = 0; i < 200 && screens().empty(); ++i) g.h.frames(1);  // start-up, the curtain drops
    g.h.frames(20);                                                    // and lifts
  }

  static tandril::forms::ZuvoTandrilGameFrameworkFormManager& manager() {
    return tandril::forms::ZuvoTandrilGameFrameworkFormManager::instance();
  }
  std::vector<std::string> screens() const {
    std::vector<std::string> out;
    for (auto& form : manager().forms()) out.push_back(form->formStructure()->name());
    return out;
  }
  tandril::forms::FormPtr top() const { return manager().forms().empty() ? nullptr : manager().forms().back(); }
  // Requests a screen and lets the curtain finish.
  void open(const std::string& name) {
    manager().go(name);
    g.h.frames(40);
  }
  void frames(int n) { g.h.frames(n); }
  // A tap on the middle of a display object.
  void press(rt::DisplayObject& object) {
    rt::Rectangle r = object.getBounds(nullptr);
    auto& touches = g.renderer->stage().touchProcessor();
    touches.processNow(0, rt::TouchPhase::Began, r.x + r.width / 2, r.y + r.height / 2);
    touches.processNow(0, rt::TouchPhase::Ended, r.x + r.width / 2, r.y + r.height / 2);
  }
  // A tap on a button of the top screen.
  void press(const std::string& button) {
    rt::ButtonPtr b = top() ? top()->getFormButtonByName(button) : nullptr;
    ASSERT_NE(b, nullptr) << button;
    press(*b);
  }

  GameBoot g;
};

}  // namespace testsupport
