// The game driven by taps from the main menu through level selection into a
// level, its end and on: a won level leads to the complete screen and the next
// level; a lost one to the lost screen with progress untouched.
#include <gtest/gtest.h>

#include "forms/GameLevelForm.h"
#include "forms/GameSelectLevelForm.h"
#include "support/GameScreens.h"
#include "support/StandInForms.h"
#include "support/TestLevelState.h"

namespace {

using forms::GameLevelForm;
using forms::GameSelectLevelForm;
using testsupport::GameScreens;
using Strings = std::vector<std::string>;

// Joins the status digits of the first `count` levels, which the form must have. A 0 is a locked
// level, 1 an open one and 5 one won with three stars, so "510" means won, open, locked.
std::string statuses(const GameSelectLevelForm& form, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += std::to_string(form.levelEngine()->items()[i]->status());
  return out;
}

// Searches the topmost form only, so with a popup over the level it finds the popup's button.
rt::ButtonPtr topButton(const GameScreens& s, const std::string& name) {
  return s.manager().forms().back()->getFormButtonByName(name);
}

TEST(LevelFlow, MenuSelectionLevelVictoryCompleteNextLevelAndAFailureToLost) {
  GameScreens s("game_full", "Desktop", [](rt::FakePlatform&) { testsupport::addStandInForms(); }, true);
  // Must exist before the first level opens: it supplies the level states that the test can win or
  // lose at will, and it counts the requests for them.
  testsupport::TestLevelStates states;
  s.settle();
  ASSERT_EQ(s.stack(), Strings{"main_menu"});

  s.press(topButton(s, "play_btn"));
  s.settle();
  ASSERT_EQ(s.stack(), Strings{"select_level"});
  auto select = s.top<GameSelectLevelForm>();
  EXPECT_EQ(statuses(*select, 3), "100");

  s.press(select->levelEngine()->items()[0]->statusClip());
  s.settle();
  auto level = s.top<GameLevelForm>();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->getFormTextFieldByName("level_txt")->text(), "01/40");
  ASSERT_NE(states.last(), nullptr);
  states.last()->win(3);
  // The end of a level takes some frames to bring up the popup, which then lies above the level
  // form.
  s.frames(40);
  EXPECT_EQ(s.stack(), (Strings{"level", "complete"}));
  EXPECT_EQ(s.shell().getLevelStars(0, 0), 3u);

  s.press(topButton(s, "continue_btn"));
  s.settle();
  EXPECT_EQ(s.stack(), Strings{"level"});
  // The form pointers are fetched again after each change of screen, since the earlier ones belong
  // to forms that have been left.
  level = s.top<GameLevelForm>();
  ASSERT_NE(level, nullptr);
  // Level indices start at 0, so index 1 is the level shown as "02/40".
  EXPECT_EQ(s.shell().current_level(), 1u);
  EXPECT_EQ(level->getFormTextFieldByName("level_txt")->text(), "02/40");
  EXPECT_EQ(states.requests.size(), 2u);

  s.press(level->getFormButtonByName("back_btn"));
  s.settle();
  select = s.top<GameSelectLevelForm>();
  ASSERT_NE(select, nullptr);
  EXPECT_EQ(statuses(*select, 3), "510");

  s.press(select->levelEngine()->items()[1]->statusClip());
  s.settle();
  ASSERT_NE(s.top<GameLevelForm>(), nullptr);
  states.last()->lose();
  s.frames(40);
  EXPECT_EQ(s.stack(), (Strings{"level", "lost"}));
  EXPECT_FALSE(s.shell().isLevelComplete(0, 1));
  // The three stars of the first level remain; the loss neither adds nor takes any.
  EXPECT_EQ(s.shell().getTotalStars(), 3u);

  s.press(topButton(s, "back_btn"));
  s.settle();
  select = s.top<GameSelectLevelForm>();
  ASSERT_NE(select, nullptr);
  EXPECT_EQ(statuses(*select, 3), "510");
  // Going back to the selection also clears the running level state.
  EXPECT_EQ(GameQor::instance()->state(), nullptr);
}

}  // namespace
