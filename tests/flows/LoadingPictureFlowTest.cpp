// The loading picture in the booted installed application: cleared from the
// native stage before "framework_ini", it stays under the GPU display list
// while the first curtain drops, so the screen is never black, and goes once
// the first screen has been built behind the curtain.
#include <gtest/gtest.h>

#include "AddonsPreroll.h"
#include "runtime/native/NativeBitmap.h"
#include "support/GameBoot.h"
#include "tandril/forms/ZuvoTandrilGameFrameworkFormManager.h"
#include "tandril/gate/ZuvoTandrilGameFrameworkGatesManager.h"

namespace {

using testsupport::GameBoot;
using testsupport::ScreenShape;

class LoadingPictureFlow : public ::testing::TestWithParam<int> {};

TEST_P(LoadingPictureFlow, ThePictureStaysUnderTheFirstCurtainUntilTheMainMenuIsBuilt) {
  GameBoot boot("game_full", "Desktop", ScreenShape{GetParam(), 768});
  boot.renderer->nativeStage().setStageSize(GetParam(), 768);
  rt::Runtime::instance().setDataDir(POGGLEWOOD_DATA_DIR);
  boot.record({"framework_ini"});
  boot.place();
  auto& addons = ZuvoTandrilGameFrameworkAddons::instance();
  for (int i = 0; i < 200 && !addons.preroll().placed(); ++i) boot.h.frames(1);
  ASSERT_TRUE(addons.preroll().placed()) << "the loading picture was never shown";
  auto texture = addons.preroll().picture()->texture();

  auto& forms = tandril::forms::ZuvoTandrilGameFrameworkFormManager::instance();
  for (int i = 0; i < 300 && boot.events.empty(); ++i) boot.h.frames(1);
  ASSERT_EQ(boot.events, std::vector<std::string>{"hub framework_ini"});
  EXPECT_FALSE(addons.preroll().placed()) << "the native picture is cleared before framework_ini";
  ASSERT_TRUE(forms.forms().empty());
  ASSERT_TRUE(tandril::gate::ZuvoTandrilGameFrameworkGatesManager::instance().active());

  // While the curtain drops, the picture covers the game's area at the bottom of the GPU display list.
  rt::Stage& stage = boot.renderer->stage();
  int frames = 0;
  for (; frames < 100 && forms.forms().empty(); ++frames) {
    rt::ImagePtr backdrop = addons.preroll().backdrop();
    ASSERT_NE(backdrop, nullptr) << "black before the curtain covers, frame " << frames;
    ASSERT_EQ(stage.getChildIndex(backdrop.get()), 0);
    EXPECT_EQ(backdrop->texture(), texture);
    EXPECT_EQ(backdrop->getBounds(&stage), (rt::Rectangle{0, 0, 1364, 768}));
    boot.h.frames(1);
  }
  EXPECT_GT(frames, 10) << "the curtain takes its time to drop";
  ASSERT_FALSE(forms.forms().empty());
  EXPECT_EQ(addons.preroll().backdrop(), nullptr);
  EXPECT_TRUE(texture->disposed()) << "its pixels are released once the menu is built";
}

INSTANTIATE_TEST_SUITE_P(Screens, LoadingPictureFlow, ::testing::Values(1364, 1024));

}  // namespace
