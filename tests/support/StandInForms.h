#pragma once
// Small stand-ins for screens whose classes are not in the game yet: the main
// menu's play button opens level selection, the complete screen's continue
// button moves on to the next level, the lost screen's replay opens the level
// again. Only classes that are not registered get a stand-in.
#include "games/GameEngine.h"
#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/forms/ZuvoTandrilGameFrameworkAbstractForm.h"
#include "tandril/forms/ZuvoTandrilGameFrameworkFormClasses.h"

namespace testsupport {

class StandInMenu : public tandril::forms::ZuvoTandrilGameFrameworkAbstractForm {
 protected:
  void formAction(const std::string& value) override {
    if (value == "play_btn") tandril::ZuvoTandrilGameFramework::instance().goToForm("select_level");
  }
};

class StandInComplete : public tandril::forms::ZuvoTandrilGameFrameworkAbstractForm {
 protected:
  void formAction(const std::string& value) override {
    auto& shell = games::GameEngine::instance();
    if (value == "continue_btn") shell.current_level(shell.current_level() + 1);
    if (value == "continue_btn" || value == "replay_btn") tandril::ZuvoTandrilGameFramework::instance().goToForm("level");
    if (value == "back_btn") tandril::ZuvoTandrilGameFramework::instance().goToForm("select_level");
  }
};

inline void addStandInForms() {
  auto& classes = tandril::forms::ZuvoTandrilGameFrameworkFormClasses::instance();
  if (!classes.has("forms.GameMainMenuForm")) classes.add<StandInMenu>("forms.GameMainMenuForm");
  if (!classes.has("forms.GameCompleteForm")) classes.add<StandInComplete>("forms.GameCompleteForm");
  if (!classes.has("forms.GameLostForm")) classes.add<StandInComplete>("forms.GameLostForm");
}

}  // namespace testsupport
