// The settings popup over the built screens: the two switches, the click
// before each change, the language button and the texts that follow it.
#include <gtest/gtest.h>

#include "forms/GameSettingsForm.h"
#include "runtime/audio/SoundChannel.h"
#include "support/MenuScreens.h"
#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/ZuvoTandrilGameFrameworkLocalisation.h"
#include "tandril/media/ZuvoTandrilGameFrameworkMusic.h"
#include "tandril/media/ZuvoTandrilGameFrameworkSound.h"

namespace {

using forms::GameSettingsForm;
using testsupport::MenuScreens;
using tandril::ZuvoTandrilGameFramework;

// Each test starts right after the tap that opens settings over the main menu, so tests that touch
// the popup first run frames to let it settle.
class GameSettings : public ::testing::Test {
 protected:
  GameSettings() : s("game_full") {
    s.frames(40);
    s.tap("main_menu", "settings_btn");
    settings = s.formAs<GameSettingsForm>("settings");
  }
  rt::ButtonPtr button(const std::string& name) const {
    for (auto& b : settings->formButtons())
      if (b->name() == name) return b;
    return nullptr;
  }
  // The visible button of a switch.
  static rt::Button& shown(const tandril::ui::ZuvoTandrilGameToggleSwitche2& toggle) {
    // Uses buttons that the switch makes two frames after opening, so call it once those frames
    // have run.
    return toggle.onButton()->visible() ? *toggle.onButton() : *toggle.offButton();
  }
  // Sound channels now playing the click.
  static std::vector<double> clickVolumes() {
    // Gives one volume for each channel playing the click, so the size of the result is the number
    // of clicks still playing.
    auto& sound = tandril::media::ZuvoTandrilGameFrameworkSound::instance();
    std::vector<double> out;
    for (auto& name : sound.channelNames())
      if (auto* c = sound.channel(name); c->params.name_class == "AssetsMedia11") out.push_back(c->channel->volume());
    return out;
  }

  // Declared before settings so that it is built first and destroyed last, after the form pointer
  // is released.
  MenuScreens s;
  std::shared_ptr<GameSettingsForm> settings;
};

TEST_F(GameSettings, SwitchesStandAtTheirSlotsWithThePlayersStatesTwoFramesAfterOpening) {
  ASSERT_NE(settings, nullptr);
  auto music = settings->musicSwitch(), sound = settings->soundSwitch();
  ASSERT_NE(music, nullptr);
  // The switches exist at once but are empty: their buttons are null now and after one frame, and
  // present after the second.
  EXPECT_EQ(music->onButton(), nullptr);
  s.frames(1);
  EXPECT_EQ(music->onButton(), nullptr);
  s.frames(1);
  ASSERT_NE(music->onButton(), nullptr);
  ASSERT_NE(sound->onButton(), nullptr);
  EXPECT_EQ(music->parent(), settings->gameContainer().get());
  EXPECT_DOUBLE_EQ(music->x(), 498);
  EXPECT_DOUBLE_EQ(music->y(), 338);
  EXPECT_DOUBLE_EQ(sound->x(), 784);
  EXPECT_DOUBLE_EQ(sound->y(), 338);
  EXPECT_TRUE(music->selected());
  EXPECT_TRUE(music->onButton()->visible());
  EXPECT_FALSE(music->offButton()->visible());
  // The first texture of "AssetToggleSwitch" is the on picture.
  auto pictures = ZuvoTandrilGameFramework::instance().depositary().getTextures("depositary", "AssetToggleSwitch");
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_EQ(music->onButton()->upState(), pictures[0]);
  EXPECT_EQ(music->offButton()->upState(), pictures[1]);
}

TEST_F(GameSettings, TheSwitchesTurnMusicAndSoundOffAndOnWithTheClickStartedFirst) {
  auto& framework = ZuvoTandrilGameFramework::instance();
  s.frames(40);
  auto music = settings->musicSwitch(), sound = settings->soundSwitch();

  s.tap(shown(*sound));
  EXPECT_FALSE(framework.sound().sound());
  // The click must start before the switch acts: with sound turned off first, there would be no
  // channel to find here.
  EXPECT_EQ(clickVolumes().size(), 1u);
  EXPECT_EQ(framework.getLocalStore("sound"), false);
  s.frames(30);
  s.tap(shown(*sound));
  EXPECT_TRUE(framework.sound().sound());
  EXPECT_FALSE(clickVolumes().empty());

  const auto* track = framework.music().track("AssetMusicMenu");
  ASSERT_NE(track, nullptr);
  // The channel is copied out because the track is looked up again after the music returns;
  // comparing the two shows that the old channel was kept and not replaced by a new one.
  auto channel = track->channel;
  s.tap(shown(*music));
  EXPECT_FALSE(framework.music().music());
  EXPECT_FALSE(music->selected());
  EXPECT_TRUE(music->offButton()->visible());
  s.frames(30);
  EXPECT_DOUBLE_EQ(channel->volume(), 0);
  s.tap(shown(*music));
  EXPECT_TRUE(framework.music().music());
  s.frames(60);
  // The same track comes back, faded in.
  ASSERT_NE(framework.music().track("AssetMusicMenu"), nullptr);
  EXPECT_EQ(framework.music().track("AssetMusicMenu")->channel, channel);
  // This is a lower bound, so the test does not depend on the exact length or final volume of the
  // fade.
  EXPECT_GT(channel->volume(), 0.5);
  EXPECT_EQ(framework.getLocalStore("music"), true);
}

TEST_F(GameSettings, TheLanguageButtonCyclesAndEveryTextOnScreenFollows) {
  auto language = button("language_btn"), credits = button("credits_btn");
  ASSERT_NE(language, nullptr);
  EXPECT_EQ(language->text(), "English");
  EXPECT_EQ(credits->text(), "Credits");
  struct Step {
    const char* code;
    const char* name;
    const char* credits;
  };
  // Starting from ENG, three taps go to UKR, RUS and back to ENG, so the last step covers the wrap
  // from the end of the list to its start.
  for (const Step& step : {Step{"UKR", "Українська", "Виконавцi"}, Step{"RUS", "Русский", "Разработчики"},
                           Step{"ENG", "English", "Credits"}}) {
    s.frames(20);
    s.tap(*language);
    EXPECT_EQ(ZuvoTandrilGameFramework::instance().localisation().language(), step.code);
    EXPECT_EQ(language->text(), step.name);
    EXPECT_EQ(credits->text(), step.credits);
    EXPECT_EQ(ZuvoTandrilGameFramework::instance().getLocalStore("language"), step.code);
  }
}

TEST_F(GameSettings, ALanguageOutsideTheListGoesOnToTheFirst) {
  auto& localisation = ZuvoTandrilGameFramework::instance().localisation();
  ASSERT_EQ(localisation.language(), "ENG");
  // ENG stays the current language but is no longer listed, so there is no place to step on from
  // and the tap takes the first entry.
  localisation.languages({"UKR", "RUS"});
  s.frames(20);
  s.tap(*button("language_btn"));
  EXPECT_EQ(localisation.language(), "UKR");
}

TEST_F(GameSettings, ClosingRemovesTheSwitchesAndLanguageChangesNoLongerReachTheScreen) {
  // The second round closes a reopened popup, so something left behind by the first close would
  // show.
  for (int round = 0; round < 2; ++round) {
    s.frames(40);
    // Both are fetched before closing: afterwards musicSwitch() gives null, and the test still
    // needs the old objects to see that they were let go.
    auto music = settings->musicSwitch();
    auto language = button("language_btn");
    s.tap("settings", "close_btn");
    s.frames(40);
    EXPECT_EQ(s.form("settings"), nullptr);
    EXPECT_TRUE(music->disposed());
    EXPECT_EQ(music->parent(), nullptr);
    EXPECT_EQ(settings->musicSwitch(), nullptr);
    // The closed screen no longer names the language on its (disposed) button.
    ZuvoTandrilGameFramework::instance().localisation().language("RUS");
    EXPECT_NE(language->text(), "Русский");
    // Goes back to ENG so that the tap after the loop moves on to the language that follows it,
    // Ukrainian.
    ZuvoTandrilGameFramework::instance().localisation().language("ENG");
    s.tap("main_menu", "settings_btn");
    settings = s.formAs<GameSettingsForm>("settings");
    ASSERT_NE(settings, nullptr);
  }
  s.frames(20);
  s.tap(*button("language_btn"));
  EXPECT_EQ(button("language_btn")->text(), "Українська");
}

TEST_F(GameSettings, CreditsIsRequestedThroughTheGateAndBothScreensStayUntilItCovers) {
  s.frames(40);
  s.tap("settings", "credits_btn");
  EXPECT_TRUE(s.logged("system iniForm,credits"));
  // No frames are run after the tap, so the gate has not covered the screen and both forms are
  // still in the list; the log line shows that the request was made.
  EXPECT_EQ(s.openNames(), (std::vector<std::string>{"main_menu", "settings"}));
}

}  // namespace
