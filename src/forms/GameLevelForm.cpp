/*
 * Runs one level on screen: it builds the background, help and game state, listens for victory or
 * loss, and reports the result to the shell. formConstructed starts a frame counter and calls
 * iniLevel, which takes the bonus or the ordinary route by the level's id. The state's signals
 * lead to levelComlete or levelLost, which pass the outcome on and save the achievements.
 * formClosed undoes the set-up, and callbacks check the form's life token because they can fire
 * later than that.
 */
#include "forms/GameLevelForm.h"

#include <cmath>
#include <exception>
#include <limits>

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "forms/PortalNavigation.h"
#include "games/GameEngine.h"
#include "runtime/core/Log.h"
#include "runtime/core/Runtime.h"
#include "runtime/platform/Platform.h"
#include "tandril/ScreenTweens.h"
#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/depositary/ZuvoTandrilGameFrameworkDepositaryManager.h"
#include "tandril/media/ZuvoTandrilGameFrameworkMusic.h"

namespace forms {

namespace {

tandril::ZuvoTandrilGameFramework& framework() { return tandril::ZuvoTandrilGameFramework::instance(); }

// Whole milliseconds, the fraction cut; a negative time counts as 0.
std::uint32_t wholeMs(double ms) {
  // Written as a negation so that NaN gives 0 too.
  if (!(ms > 0)) return 0;
  // Capped before the cast, since converting a double beyond the integer's range is undefined.
  return static_cast<std::uint32_t>(std::min(std::floor(ms), double(std::numeric_limits<std::uint32_t>::max())));
}

}  // namespace

int GameLevelForm::bonusIndex(const std::string& levelId) {
  int id = 0;
  try {
    // Throws for text that doesn't start with a number or doesn't fit an int; both mean an
    // ordinary level. Digits followed by other text still count by their leading number.
    id = std::stoi(levelId);
  } catch (const std::exception&) {
    return -1;
  }
  for (int i = 0; i < static_cast<int>(std::size(BONUS_LEVEL_IDS)); ++i)
    if (BONUS_LEVEL_IDS[i] == id) return i;
  return -1;
}

void GameLevelForm::formConstructed() {
  auto& shell = games::GameEngine::instance();
  // The index counts from 0, so one is added for display.
  if (auto levelTxt = getFormTextFieldByName("level_txt"))
    levelTxt->setText(games::GameEngine::getNumberFormat(shell.current_level() + 1) + "/40");
  if (auto logo = getFormButtonByName("logo"); logo && framework().isNool()) {
    logo->setVisible(false);
    logo->setTouchable(false);
  }
  _txtTime = getFormTextFieldByName("time_txt");
  if (_txtTime) _txtTime->setText("");

  rt::LifeToken token = lifeToken();
  // Counts drawn frames as the playing time of ordinary levels; levelComlete turns them into
  // milliseconds.
  _frameSlot = rt::Runtime::instance().gpuPhase(rt::GpuPhase::EnterFrame).add([this, token](double) {
    if (!token.expired()) ++_nTime;
  });

  iniLevel();
}

void GameLevelForm::iniLevel() {
  auto& shell = games::GameEngine::instance();
  const games::structure::LevelStructure* level = shell.getCurrentLevel();
  // Nothing is built then: the state stays null and no signals are connected, but the form's
  // buttons still work.
  if (!level) {
    framework().log("Error GameLevelForm: no level " + std::to_string(shell.current_level()));
    return;
  }
  auto& depositary = framework().depositary();
  // A background that can't be loaded is logged and the level goes on without it.
  try {
    auto textures = depositary.getTextures("depositary_game", level->bg());
    if (!textures.empty()) {
      _background = std::make_shared<rt::Image>(textures.front());
      formContainerBelow()->addChild(_background);
    }
  } catch (const std::exception& error) {
    framework().log("Error GameLevelForm: background " + level->bg(), std::string(error.what()));
  }

  // Settled first, because the help's container, the music, the kind of state and the later time
  // calculation depend on it.
  _bonusIndex = bonusIndex(level->id());
  GameQor& qor = *GameQor::instance();
  if (_bonusIndex >= 0) {
    // Bonus help lies above the game and fades away, whereas ordinary help below shares the game's
    // own container.
    _help = std::make_unique<GameHelp>(formContainerAbove(), *level);
    framework().music().play(depositary.getMedia("depositary_media", "AssetMusicGame2"));
    _state = qor.iniBonusLevel(gameContainer(), _bonusIndex, _txtTime);
  } else {
    _help = std::make_unique<GameHelp>(gameContainer(), *level);
    auto tree = tandril::forms::ZuvoTandrilGameFrameworkFormAssets::instance().getVirtualDisplayObjectByName(level->level());
    if (tree)
      _state = qor.iniLevel(gameContainer(), tree);
    else
      framework().log("Error GameLevelForm: level layout '" + level->level() + "' is not found");
  }

  // Null when the layout wasn't found, in which case neither victory nor loss can be reported.
  if (_state) {
    rt::LifeToken token = lifeToken();
    _victorySlot = _state->victorySignal.add([this, token](double frames, unsigned stars, bool bonus, unsigned score) {
      if (!token.expired()) levelComlete(frames, stars, bonus, score);
    });
    _failSlot = _state->failSignal.add([this, token](double value) {
      if (!token.expired()) levelLost(value);
    });
  }
  // Only the bonus route fades its help; ordinary pictures stay until the form closes.
  if (_bonusIndex >= 0) fadeHelp();
}

void GameLevelForm::fadeHelp() {
  bool accelerometer = rt::Runtime::instance().platform().hasAccelerometer();
  for (auto& image : _help->images()) {
    // Without the sensor the pictures are hidden at once instead of being shown and faded.
    if (!accelerometer) {
      image->setVisible(false);
      continue;
    }
    // The pictures may be disposed during the wait of 60, so the callback holds them weakly and
    // checks again before it starts the fade.
    std::weak_ptr<rt::Image> weak = image;
    ZuvoTandrilGameFrameworkAddons::instance().delay(
        [weak] {
          auto picture = weak.lock();
          if (!picture || picture->disposed()) return;
          tandril::screenTweens().to(*picture, 30, {{"alpha", 0.0}}, rt::TweenOptions().ease("easeOutExpo"));
        },
        60, lifeToken());
  }
}

void GameLevelForm::levelComlete(double /*time*/, unsigned stars, bool isBonusLevel, double levelScores) {
  // Both are held until the return: should the shell close this form meanwhile, formClosed would
  // drop the state whose signal is still running this handler.
  auto keep = self();
  auto state = _state;
  auto& shell = games::GameEngine::instance();
  GameQor& qor = *GameQor::instance();
  // A bonus level's time comes from its score: 1985 leaves 15, or 15000 ms, and a score above 2000
  // goes negative and ends as 0. Otherwise 900 frames at 60 per second also make 15000 ms.
  double ms = _bonusIndex >= 0 ? (2000 - levelScores) * 1000 : _nTime / rt::Runtime::instance().frameRate() * 1000;
  std::uint32_t levelTime = wholeMs(ms);
  std::int32_t number = static_cast<std::int32_t>(shell.current_level() + 1);
  qor.am().checkCommonAchievement(game::AchievementsManager::PASS_HALF_LEVELS, number);
  qor.am().checkCommonAchievement(game::AchievementsManager::PASS_ALL_LEVELS, number);
  shell.startEndLevel(true, levelTime, stars, isBonusLevel);
  // Read after startEndLevel has received this level's stars, so that the total can include them.
  auto total = static_cast<std::int32_t>(shell.getTotalStars());
  qor.am().checkCommonAchievement(game::AchievementsManager::GET_60_STARS, total);
  qor.am().checkCommonAchievement(game::AchievementsManager::ALL_STARS, total);
  // Saved last, so that the progress of all four checks is in the record.
  qor.pellaryManager().saveAchievementsData(qor.player());
}

void GameLevelForm::levelLost(double /*time*/) {
  // Held for the same reason as in levelComlete, as startEndLevel may close the form here too.
  auto keep = self();
  auto state = _state;
  games::GameEngine::instance().startEndLevel(false);
  GameQor& qor = *GameQor::instance();
  qor.pellaryManager().saveAchievementsData(qor.player());
}

void GameLevelForm::formAction(const std::string& value) {
  if (value == "back_btn") {
    framework().goToForm("select_level");
  } else if (value == "replay_btn") {
    // Started without parameters, unlike the replay of the end screens, which passes true.
    framework().goToForm("level");
  } else if (value == "logo") {
    if (!framework().isNool()) navigateToPortal(TO_PORTAL_BY_MORE_GAMES);
  }
}

void GameLevelForm::stopCounting() {
  // A slot of 0 means none is connected, so a repeated call does nothing.
  if (_frameSlot) rt::Runtime::instance().gpuPhase(rt::GpuPhase::EnterFrame).remove(_frameSlot);
  _frameSlot = 0;
}

void GameLevelForm::formClosed() {
  stopCounting();
  if (_background) {
    if (_background->parent()) _background->removeFromParent();
    _background->dispose();
    _background.reset();
  }
  // Goes before the state is cleared, because an ordinary level's pictures sit in the game
  // container; their tweens end and they leave it first.
  if (_help) _help->dispose();
  GameQor::instance()->clearState();
  // The form's own reference goes last, after GameQor has cleared its side.
  _state.reset();
}

}  // namespace forms
