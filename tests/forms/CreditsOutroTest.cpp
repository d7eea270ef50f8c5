// The credits and outro screens in the booted game, with their shipped
// definitions and templates, reached through the curtain.
#include <gtest/gtest.h>

#include "forms/GameCreditsForm.h"
#include "forms/GameOutroForm.h"
#include "support/GameBoot.h"
#include "tandril/forms/ZuvoTandrilGameFrameworkFormClasses.h"
#include "tandril/forms/ZuvoTandrilGameFrameworkFormManager.h"

namespace {

using tandril::forms::ZuvoTandrilGameFrameworkFormManager;
using Strings = std::vector<std::string>;

// Stands in for the main menu, which these tests only need to reach.
class MenuStandIn : public tandril::forms::ZuvoTandrilGameFrameworkAbstractForm {};

class CreditsOutro : public ::testing::Test {
 protected:
  void boot(const std::string& edition) {
    g = std::make_unique<testsupport::GameBoot>(edition);
    tandril::forms::ZuvoTandrilGameFrameworkFormClasses::instance().add<MenuStandIn>("forms.GameMainMenuForm");
    rt::Runtime::instance().setDataDir(POGGLEWOOD_DATA_DIR);  // the built stores
    g->place();
    for (int i = 0; i < 200 && screens().empty(); ++i) g->h.frames(1);  // start-up, the curtain drops
    ASSERT_EQ(screens(), Strings{"main_menu"});
    g->h.frames(20);  // the curtain lifts
  }
  static ZuvoTandrilGameFrameworkFormManager& manager() { return ZuvoTandrilGameFrameworkFormManager::instance(); }
  Strings screens() const {
    Strings out;
    for (auto& form : manager().forms()) out.push_back(form->formStructure()->name());
    return out;
  }
  void open(const std::string& name) {
    manager().go(name);
    g->h.frames(40);
  }
  // A tap on the middle of a button of the top screen.
  void press(const std::string& button) {
    auto form = manager().forms().back();
    rt::ButtonPtr b = form->getFormButtonByName(button);
    ASSERT_NE(b, nullptr) << button;
    rt::Rectangle r = b->getBounds(nullptr);
    auto& touches = g->renderer->stage().touchProcessor();
    touches.processNow(0, rt::TouchPhase::Began, r.x + r.width / 2, r.y + r.height / 2);
    touches.processNow(0, rt::TouchPhase::Ended, r.x + r.width / 2, r.y + r.height / 2);
  }

  std::unique_ptr<testsupport::GameBoot> g;
};

TEST_F(CreditsOutro, FullEditionPlatformButtonsOpenTheirOwnPageOncePerPress) {
  boot("game_full");
  open("credits");
  ASSERT_EQ(screens(), Strings{"credits"});
  ASSERT_NE(std::dynamic_pointer_cast<forms::GameCreditsForm>(manager().forms().back()), nullptr);
  press("nool");
  press("tandril");
  press("dynor");
  press("dynor");
  EXPECT_EQ(g->h.platform->openedUrls, (Strings{"https://www.libsdl.org/", "https://wiki.libsdl.org/SDL2/CategoryRender",
                                               "https://box2d.org/", "https://box2d.org/"}));
}

TEST_F(CreditsOutro, KidsEditionPlatformButtonsDoNothingAndBackLeadsToTheMainMenu) {
  boot("game_kids");
  open("credits");
  for (const char* button : {"nool", "tandril", "dynor"}) press(button);
  EXPECT_TRUE(g->h.platform->openedUrls.empty());
  EXPECT_EQ(screens(), Strings{"credits"});
  press("back_btn");
  g->h.frames(40);
  EXPECT_EQ(screens(), Strings{"main_menu"});
}

TEST_F(CreditsOutro, TheOutroPlaysItsArmAndContinueLeadsBackToTheMainMenu) {
  boot("game_full");
  open("outro");
  ASSERT_EQ(screens(), Strings{"outro"});
  auto outro = manager().forms().back();
  ASSERT_NE(std::dynamic_pointer_cast<forms::GameOutroForm>(outro), nullptr);
  rt::MovieClipPtr arm = outro->getFormMovieByName("arm");
  ASSERT_NE(arm, nullptr);
  EXPECT_EQ(arm->numFrames(), 24);
  EXPECT_DOUBLE_EQ(arm->fps(), 30);
  EXPECT_TRUE(arm->isPlaying());
  press("continue_btn");
  press("continue_btn");  // a second press asks for the same screen: one change only
  g->h.frames(40);
  EXPECT_EQ(screens(), Strings{"main_menu"});
  EXPECT_FALSE(g->h.logged("system Warnign ini Form 'main_menu' - Becouse gate is active"));
}

}  // namespace
