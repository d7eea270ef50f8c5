/*
 * Stands in for the shell's outside services and notes the calls instead of making them. Score and
 * medal calls become text lines in one list, in call order, while form changes are kept with their
 * parameters in a second list. The public flags decide what the platform queries answer and
 * whether the portal calls throw.
 */
#pragma once
// Records what the game shell sends out; the runtime kind is settable.
#include <stdexcept>
#include <string>
#include <vector>

#include "games/ShellServices.h"

namespace testsupport {

class FakeShellServices : public games::ShellServices {
 public:
  bool installed = true;
  bool ios = false;
  // Portal calls throw, as without a portal engine.
  bool portalMissing = false;
  // Borrowed, not owned: a test that sets it must keep the manager alive while am() is in use.
  game::AchievementsManager* manager = nullptr;
  std::vector<std::string> sent;
  std::vector<std::pair<std::string, rt::Record>> forms;

  std::string getAppProperty(const std::string&) override { return ""; }
  bool isNool() override { return installed; }
  bool isIOs() override { return ios; }
  void goToForm(const std::string& form, const rt::Record& params) override { forms.emplace_back(form, params); }
  game::AchievementsManager* am() override { return manager; }
  void submitScoreToLeaderBoard(const std::string& id, double score) override {
    // The cast drops the fraction, so a score of 99.9 is noted as 99.
    sent.push_back("gamecenter score " + id + " " + std::to_string(static_cast<long>(score)));
  }
  void takeAchievement(const std::string& id, double percent) override {
    sent.push_back("gamecenter medal " + id + " " + std::to_string(static_cast<long>(percent)));
  }
  void sendTemporaryScore(const std::string& id, const std::string& name, double score) override {
    // Thrown before the line is added, so a failed call leaves no trace in the list.
    if (portalMissing) throw std::runtime_error("no portal engine");
    sent.push_back("portal score " + id + " " + name + " " + std::to_string(static_cast<long>(score)));
  }
  void unlockPortalMedal(const std::string& id, const std::string& name) override {
    if (portalMissing) throw std::runtime_error("no portal engine");
    sent.push_back("portal medal " + id + " " + name);
  }
};

}  // namespace testsupport
