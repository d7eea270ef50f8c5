#pragma once
// The level screen: the level's background, its number, its help pictures and
// the level state asked of the level engine; counts the frames the level takes
// and, on the state's victory or fail signal, counts the level medals, ends the
// level through the game shell and saves the achievement data.
#include <cstdint>
#include <memory>
#include <string>

#include "GameQor.h"
#include "forms/GameHelp.h"
#include "runtime/core/Signal.h"
#include "tandril/forms/ZuvoTandrilGameFrameworkAbstractForm.h"

namespace forms {

class GameLevelForm : public tandril::forms::ZuvoTandrilGameFrameworkAbstractForm {
 public:
  // The ids of the diving levels; a level's bonus index is its id's place here.
  static constexpr int BONUS_LEVEL_IDS[] = {8, 16, 24, 32, 40};
  // The bonus index of a level id, -1 for a puzzle level.
  static int bonusIndex(const std::string& levelId);

  // Victory: the level time, the four level and star medals, the level end, the save.
  void levelComlete(double time = 0, unsigned stars = 0, bool isBonusLevel = false, double levelScores = 0);
  // Failure: the level end, the save.
  void levelLost(double time = 0);

  // Display-list frames since the screen was built.
  std::uint32_t nTime() const { return _nTime; }
  const GameQor::LevelStatePtr& levelState() const { return _state; }
  const std::unique_ptr<GameHelp>& help() const { return _help; }
  const rt::ImagePtr& background() const { return _background; }
  int levelBonusIndex() const { return _bonusIndex; }

 protected:
  void formConstructed() override;
  void formAction(const std::string& value) override;
  void formClosed() override;

 private:
  void iniLevel();
  void fadeHelp();
  void stopCounting();

  std::uint32_t _nTime = 0;
  rt::TextFieldPtr _txtTime;
  rt::ImagePtr _background;
  GameQor::LevelStatePtr _state;
  std::unique_ptr<GameHelp> _help;
  int _bonusIndex = -1;
  rt::SlotId _frameSlot = 0;
  rt::SlotId _victorySlot = 0;
  rt::SlotId _failSlot = 0;
};

}  // namespace forms
