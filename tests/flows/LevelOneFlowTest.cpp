// Level 1 played for real, from the main menu through level selection, by the
// tap script kept with the level's solutions: the complete popup shows the
// stars, and a second run of the game over the same user folder finds them
// stored and level 2 open.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "GameQor.h"
#include "forms/GameCompleteForm.h"
#include "forms/GameSelectLevelForm.h"
#include "game/states/LevelState.h"
#include "runtime/app/ScriptDriver.h"
#include "support/GameScreens.h"
#include "support/TempFolder.h"

namespace {

using testsupport::GameScreens;
using Strings = std::vector<std::string>;

const std::string kScript = std::string(POGGLEWOOD_FIXTURES) + "/../../assets/levels/solutions/menu_level01.txt";

// Runs `body` in a child process over the user folder; true when it passed.
bool inChild(const std::string& userDir, const std::function<void(GameScreens&)>& body) {
  std::fflush(nullptr);
  pid_t child = fork();
  if (child == 0) {
    {
      GameScreens s("game_full", "Desktop", [&](rt::FakePlatform&) { rt::Runtime::instance().setUserDir(userDir); },
                    true);
      body(s);
    }
    std::fflush(nullptr);
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Feeds the script's taps to the stage as the game's --script does, one step a frame.
void play(GameScreens& s, const std::string& path) {
  auto& stage = s.g.renderer->stage();
  rt::ScriptDriver::Hooks hooks;
  hooks.touch = [&stage](rt::TouchPhase phase, double x, double y) {
    stage.touchProcessor().enqueue(rt::TouchProcessor::kMouseId, phase, x, y);
  };
  rt::ScriptDriver script(std::move(hooks));
  ASSERT_TRUE(script.load(path)) << script.error();
  for (int i = 0; i < 5000 && !script.finished(); ++i) {
    script.step();
    s.frames(1);
  }
  EXPECT_TRUE(script.finished());
}

TEST(LevelOneFlow, TheScriptWinsLevelOneFromTheMainMenuAndTheProgressOutlivesARestart) {
  testsupport::TempFolder folder("pogglewood-level1");
  const std::string userDir = folder.str();

  bool first = inChild(userDir, [](GameScreens& s) {
    ASSERT_EQ(s.stack(), Strings{"main_menu"});
    play(s, kScript);
    EXPECT_EQ(s.stack(), (Strings{"level", "complete"}));
    auto complete = s.top<forms::GameCompleteForm>();
    ASSERT_NE(complete, nullptr);
    EXPECT_EQ(complete->stars(), 3);
    auto* level = dynamic_cast<game::states::LevelState*>(GameQor::instance()->state());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->actionState(), game::states::LevelState::END);
    EXPECT_EQ(level->starsCount(), 3);
    EXPECT_EQ(s.shell().getLevelStars(0, 0), 3u);
  });
  ASSERT_TRUE(first) << "the first run";

  bool second = inChild(userDir, [](GameScreens& s) {
    EXPECT_TRUE(s.shell().isLevelComplete(0, 0));
    EXPECT_EQ(s.shell().getLevelStars(0, 0), 3u);
    s.open("select_level");
    s.settle();
    auto select = s.top<forms::GameSelectLevelForm>();
    ASSERT_NE(select, nullptr);
    auto& items = select->levelEngine()->items();
    EXPECT_EQ(items[0]->status(), 5) << "level 1: three stars";
    EXPECT_EQ(items[1]->status(), 1) << "level 2: open";
    EXPECT_EQ(items[2]->status(), 0) << "level 3: locked";
  });
  EXPECT_TRUE(second) << "the second run";
}

}  // namespace
