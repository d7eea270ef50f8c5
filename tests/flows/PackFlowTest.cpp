// The whole pack played in order from the main menu, as a player would: every
// puzzle level by its stored solution, every diving level steered by
// levelrun's bot to the end of its clock, the complete screen's continue
// button leading on, and after the last level the outro. The progress store
// then holds every level complete.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "DiveBot.h"
#include "GameQor.h"
#include "LevelObjectLocator.h"
#include "forms/GameLevelForm.h"
#include "forms/GameSelectLevelForm.h"
#include "game/states/DiveState.h"
#include "runtime/app/ScriptDriver.h"
#include "support/GameScreens.h"
#include "tandril/ZuvoTandrilGameFrameworkEvent.h"

namespace {

using testsupport::GameScreens;
using Strings = std::vector<std::string>;

const std::string kSolutions = std::string(POGGLEWOOD_FIXTURES) + "/../../assets/levels/solutions/";

std::string solutionOf(std::uint32_t level) {
  char name[32];
  std::snprintf(name, sizeof name, "level%02u.txt", level);
  return kSolutions + name;
}

// Frames until `done` holds, at most `limit`; whether it held.
template <typename Done>
bool runUntil(GameScreens& s, int limit, Done done) {
  for (int i = 0; i < limit && !done(); ++i) s.frames(1);
  return done();
}

class PackFlow : public ::testing::Test {
 protected:
  PackFlow() : s("game_full", "Desktop", nullptr, true), touch(rt::ScriptDriver::stageTouch(s.g.renderer->stage())) {
    tandril::ZuvoTandrilGameFramework::instance().addEventListener(
        tandril::ZuvoTandrilGameFrameworkEvent::GATE_FINISH, [this](rt::Event&) { ++gatesFinished; });
  }


  // Plays the open level to its outcome: true when it was won.
  bool playLevel(std::uint32_t level, game::states::BaseLevelState& state) {
    auto won = std::make_shared<int>(0);  // 1 won, -1 lost
    state.victorySignal.add([won](double, unsigned, bool, unsigned) {
      if (!*won) *won = 1;
    });
    state.failSignal.add([won](double) {
      if (!*won) *won = -1;
    });
    if (auto* dive = dynamic_cast<game::states::DiveState*>(&state)) {
      levelrun::DiveBot bot([this](double x, double y) { touch(rt::TouchPhase::Hover, x, y); });
      const int limit = static_cast<int>(dive->record().levelTime * 30) + 300;
      for (int i = 0; i < limit && !*won; ++i) {
        bot.step(*dive);
        s.frames(1);
      }
      return *won == 1;
    }
    rt::ScriptDriver::Hooks hooks;
    hooks.touch = touch;
    hooks.locate = [this](const std::string& name) { return locateLevelObject(s.g.renderer->stage(), name); };
    rt::ScriptDriver driver(std::move(hooks));
    if (!driver.load(solutionOf(level))) {
      ADD_FAILURE() << "level " << level << ": " << driver.error();
      return false;
    }
    // Beyond its last step the script waits on, as the level checks allow.
    for (int i = 0; i < 9000 && !*won; ++i) {
      driver.step();
      s.frames(1);
    }
    EXPECT_FALSE(driver.failed()) << "level " << level << ": " << driver.error();
    return *won == 1;
  }

  GameScreens s;
  decltype(rt::ScriptDriver::Hooks::touch) touch;  // design-space touches for the scripts and the bot
  int gatesFinished = 0;
};

TEST_F(PackFlow, EveryLevelInOrderFromTheMainMenuToTheOutro) {
  ASSERT_EQ(s.stack(), Strings{"main_menu"});
  s.press(s.manager().forms().back()->getFormButtonByName("play_btn"));
  s.settle();
  auto select = s.top<forms::GameSelectLevelForm>();
  ASSERT_NE(select, nullptr);
  const std::size_t count = select->levelEngine()->items().size();
  ASSERT_EQ(count, 40u);

  int opened = gatesFinished;
  s.press(select->levelEngine()->items()[0]->statusClip());
  for (std::uint32_t level = 1; level <= count; ++level) {
    // The level's curtain lifts before its script starts, as in levelrun.
    std::shared_ptr<game::states::BaseLevelState> state;
    ASSERT_TRUE(runUntil(s, 900, [&] {
      auto* engine = GameQor::instance().get();
      state = engine ? std::dynamic_pointer_cast<game::states::BaseLevelState>(engine->currentState()) : nullptr;
      return gatesFinished > opened && state && s.top<forms::GameLevelForm>();
    })) << "level " << level << " did not open";
    ASSERT_EQ(s.shell().current_level(), level - 1);
    ASSERT_TRUE(playLevel(level, *state)) << "level " << level << " was not won";
    state.reset();

    ASSERT_TRUE(runUntil(s, 600, [&] { return s.stack() == Strings{"level", "complete"}; }))
        << "level " << level << ": no complete screen";
    s.frames(30);
    opened = gatesFinished;
    s.press(s.manager().forms().back()->getFormButtonByName("continue_btn"));
  }
  EXPECT_TRUE(runUntil(s, 900, [&] { return s.stack() == Strings{"outro"} && !s.gateActive(); }));
  for (std::uint32_t level = 0; level < count; ++level)
    EXPECT_TRUE(s.shell().isLevelComplete(0, level)) << "level " << level + 1;
}

}  // namespace
