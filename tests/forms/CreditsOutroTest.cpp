// The credits and outro screens in the booted game, with their shipped
// definitions and templates, reached through the curtain.
#include <gtest/gtest.h>

#include "forms/GameCreditsForm.h"
#include "forms/GameOutroForm.h"
#include "support/BootedGame.h"

namespace {

using testsupport::BootedGame;
using Strings = std::vector<std::string>;

// The dynor button is pressed twice and its page is listed twice, so repeated presses are neither
// merged nor dropped, and the list keeps the order of the presses.
TEST(CreditsOutro, FullEditionPlatformButtonsOpenTheirOwnPageOncePerPress) {
  BootedGame b("game_full");
  ASSERT_EQ(b.screens(), Strings{"main_menu"});
  b.open("credits");
  ASSERT_EQ(b.screens(), Strings{"credits"});
  ASSERT_NE(std::dynamic_pointer_cast<forms::GameCreditsForm>(b.top()), nullptr);
  b.press("nool");
  b.press("tandril");
  b.press("dynor");
  b.press("dynor");
  EXPECT_EQ(b.g.h.platform->openedUrls, (Strings{"https://www.libsdl.org/", "https://wiki.libsdl.org/SDL2/CategoryRender",
                                                 "https://box2d.org/", "https://box2d.org/"}));
}

TEST(CreditsOutro, KidsEditionPlatformButtonsDoNothingAndBackLeadsToTheMainMenu) {
  BootedGame b("game_kids");
  b.open("credits");
  ASSERT_EQ(b.screens(), Strings{"credits"});
  // The same three buttons as in the full edition, pressed here without opening a page or leaving
  // the credits.
  for (const char* button : {"nool", "tandril", "dynor"}) b.press(button);
  EXPECT_TRUE(b.g.h.platform->openedUrls.empty());
  EXPECT_EQ(b.screens(), Strings{"credits"});
  b.press("back_btn");
  // Gives the curtain enough frames to finish, because the screen stack changes during the
  // transition and not at the press.
  b.frames(40);
  EXPECT_EQ(b.screens(), Strings{"main_menu"});
}

TEST(CreditsOutro, TheOutroPlaysItsArmAndContinueLeadsBackToTheMainMenu) {
  BootedGame b("game_full");
  b.open("outro");
  ASSERT_EQ(b.screens(), Strings{"outro"});
  ASSERT_NE(std::dynamic_pointer_cast<forms::GameOutroForm>(b.top()), nullptr);
  rt::MovieClipPtr arm = b.top()->getFormMovieByName("arm");
  ASSERT_NE(arm, nullptr);
  // 24 pictures at 30 a second make the arm's movement 0.8 seconds long.
  EXPECT_EQ(arm->numFrames(), 24);
  EXPECT_DOUBLE_EQ(arm->fps(), 30);
  EXPECT_TRUE(arm->isPlaying());
  b.press("continue_btn");
  b.press("continue_btn");  // a second press asks for the same screen: one change only
  b.frames(40);
  EXPECT_EQ(b.screens(), Strings{"main_menu"});
  // Compares the log's exact wording. If that message is ever reworded, this line must follow, or
  // it passes without checking anything.
  EXPECT_FALSE(b.g.h.logged("system Warnign ini Form 'main_menu' - Becouse gate is active"));
}

}  // namespace
