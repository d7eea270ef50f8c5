/*
 * Drives the music player inside a booted game and checks its fades through track levels, track
 * states and the calls recorded by the fake output. A typical test boots, starts tracks with
 * sounds made by the fixture, runs frames through settle until the fade timer stops, then compares
 * what reached an output channel. The first pass of a fade runs inside the call that starts it, so
 * the recorded calls have to be cleared before that call for the counts to come out right. The
 * switch tests also read the framework store, where the on/off state is kept.
 */
#include <gtest/gtest.h>

#include "tandril/media/PlayerFixture.h"
#include "tandril/media/ZuvoTandrilGameFrameworkMusic.h"

namespace {

using State = tandril::media::ZuvoTandrilGameFrameworkMusic::State;

class MusicTest : public ::testing::Test, public testsupport::PlayerFixture {
 protected:
  static Music& music() { return Music::instance(); }
  // The track must be held: track answers null for a name it does not hold, and this reads
  // straight through the result.
  double level(const std::string& name) const { return music().track(name)->channel->volume(); }
  // Runs frames until the fade timer stops; answers the passes that reached output channel
  // `index` since the output's calls were last cleared (a pass ending a fade out halts it).
  int settle(int index = 0) {
    // The cap keeps a timer that never stops from hanging the test; the longest fade expected here
    // takes 22 passes, far below 500.
    for (int i = 0; music().updating() && i < 500; ++i) frames(1);
    // The space after the index keeps channel 1 from also matching the calls of channel 10.
    const std::string volume = "volume " + std::to_string(index) + " ", halt = "halt " + std::to_string(index);
    return static_cast<int>(std::count_if(output->calls.begin(), output->calls.end(), [&](const std::string& call) {
      return call.starts_with(volume) || call == halt;
    }));
  }
};

TEST_F(MusicTest, FadePassesFollowTheStepAndTheMasterVolume) {
  struct Case {
    double master, step;
    int passes;
    double first;  // the level after the pass that the call runs at once
  } cases[] = {
      {1, 10, 22, 0.1}, {0.7, 10, 19, 0.07}, {1, 1, 1, 1},     {1, 0, 1, 1},
      {1, -3, 1, 1},    {1, 25, 22, 0.1},    {0.7, 1, 1, 0.7}, {1, 4, 9, 0.25},
  };
  boot();
  for (auto c : cases) {
    SCOPED_TRACE(testing::Message() << "master " << c.master << " step " << c.step);
    music().volume(c.master);
    output->calls.clear();
    music().play(make("AssetMusicMenu", 30000), 0, 0, 1, c.step);
    EXPECT_DOUBLE_EQ(level("AssetMusicMenu"), c.first);
    EXPECT_EQ(settle(), c.passes);
    EXPECT_DOUBLE_EQ(level("AssetMusicMenu"), c.master);
    EXPECT_EQ(music().track("AssetMusicMenu")->state, State::PLAYING);
    // The stored step is clamped to 1..10, so 0 and -3 jump to the target in one pass and 25 fades
    // exactly as 10 does.
    EXPECT_DOUBLE_EQ(music().track("AssetMusicMenu")->params.fade_in_step, std::clamp(c.step, 1.0, 10.0));
    // The cases share one boot. A track still held here would be continued by the next play of the
    // same name instead of started, and the next first level would be wrong.
    music().stopAllMusic();
    settle();
    ASSERT_TRUE(music().trackNames().empty());
  }
}

TEST_F(MusicTest, TheSameTrackAgainAtStepTenDipsAndComesBackWithoutARestart) {
  boot();
  music().volume(1);
  music().play(make("AssetMusicMenu", 30000), 0, 0, 1, 10);
  settle();
  // Moves the position well away from 0, so that a restart would show in the position check below.
  frames(30);
  auto channel = music().track("AssetMusicMenu")->channel;
  const double position = channel->position();
  output->calls.clear();

  music().play(make("AssetMusicMenu", 30000), 0, 0.5, 1, 10);
  // Two passes within the call: down by a tenth, then back up by a tenth of the gap, which snaps.
  EXPECT_EQ(output->calls, (std::vector<std::string>{"volume 0 0.9", "pan 0 0.5", "volume 0 1"}));
  EXPECT_EQ(music().track("AssetMusicMenu")->channel, channel);
  EXPECT_EQ(music().track("AssetMusicMenu")->state, State::PLAYING);
  EXPECT_FALSE(music().updating());
  // No frame runs between the two readings, so the positions must be equal, not just close.
  EXPECT_DOUBLE_EQ(channel->position(), position);
}

TEST_F(MusicTest, AStepOneTrackCutsOverAndIsStoppedWithoutAFadeByTheNextPlay) {
  boot();
  music().volume(1);
  music().play(make("AssetMusicMenu", 30000), 0, 0, 1, 10);
  settle();
  output->calls.clear();
  // Played without a step, the track reaches full level within the call, as with step 1.
  music().play(make("AssetMusicGame2", 30000));
  EXPECT_DOUBLE_EQ(level("AssetMusicGame2"), 1);
  EXPECT_DOUBLE_EQ(level("AssetMusicMenu"), 0.81);  // two passes at step 10 within the call
  EXPECT_EQ(settle(0), 22);                         // from full level to silence
  EXPECT_EQ(music().trackNames(), std::vector<std::string>{"AssetMusicGame2"});

  auto game2 = music().track("AssetMusicGame2")->channel;
  // The outgoing track's own step decides how it leaves: the menu track, played at step 10, faded
  // above, while this one is halted inside the call even though the new track fades in at step 10.
  music().play(make("AssetMusicMenu", 30000), 0, 0, 1, 10);
  EXPECT_FALSE(game2->playing());
  EXPECT_EQ(music().trackNames(), std::vector<std::string>{"AssetMusicMenu"});
  // A track that was forgotten starts again from its beginning.
  EXPECT_DOUBLE_EQ(music().track("AssetMusicMenu")->channel->position(), 0);
}

TEST_F(MusicTest, AMissingSoundFadesEveryHeldTrackOutAndNamesNull) {
  boot();
  music().volume(1);
  music().play(make("AssetMusicMenu", 30000), 0, 0, 1, 10);
  music().play(make("AssetMusicGame2", 30000), 0, 0, 1, 10);
  // A null sound still counts as a change of music: the held tracks fade out and nothing takes
  // their place, and no entry is made under the logged name.
  music().play(nullptr);
  EXPECT_TRUE(logged("Warning. Music 'null' is not exist"));
  EXPECT_EQ(music().track("null"), nullptr);
  settle();
  EXPECT_TRUE(music().trackNames().empty());
  EXPECT_EQ(rt::audio().playingCount(), 0u);
}

TEST_F(MusicTest, MusicOffKeepsTracksRunningSilentlyAndOnFadesThemBackToFullVolume) {
  boot();
  EXPECT_DOUBLE_EQ(music().volume(), 0.7);  // the main class's level
  output->calls.clear();
  music().play(make("AssetMusicMenu", 30000), 0, 0, 1, 10);
  EXPECT_EQ(settle(), 19);

  music().music(false);
  EXPECT_EQ(stored("music"), false);
  // Switching off sets the master volume to 0 and drops the level at once, without passes, but the
  // channel keeps running.
  EXPECT_DOUBLE_EQ(music().volume(), 0);
  EXPECT_DOUBLE_EQ(level("AssetMusicMenu"), 0);
  EXPECT_EQ(music().track("AssetMusicMenu")->state, State::STOPED);
  auto channel = music().track("AssetMusicMenu")->channel;
  const double position = channel->position();
  frames(30);
  EXPECT_TRUE(channel->playing());
  EXPECT_GT(channel->position(), position);

  // A screen's track while off starts from its beginning at volume 0.
  music().play(make("AssetMusicGame2", 30000), 0, 0, 1, 10);
  EXPECT_EQ(music().track("AssetMusicGame2")->state, State::STOPED);
  EXPECT_DOUBLE_EQ(level("AssetMusicGame2"), 0);
  // With music off the previous track is dropped within the call, since there is no audible level
  // to fade. Its output channel is free again, which is why settle can count on channel 0 below.
  EXPECT_EQ(music().trackNames(), std::vector<std::string>{"AssetMusicGame2"});

  output->calls.clear();
  music().music(true);
  EXPECT_EQ(stored("music"), true);
  EXPECT_EQ(music().track("AssetMusicGame2")->state, State::FADEIN);
  EXPECT_EQ(settle(), 22);  // to full volume, no longer 0.7
  EXPECT_DOUBLE_EQ(level("AssetMusicGame2"), 1);
}

TEST_F(MusicTest, ActivationSilencesAtOnceAndFadesBackButNotWhileMusicIsOff) {
  boot();
  music().play(make("AssetMusicMenu", 30000), 0, 0, 1, 10);
  settle();
  music().activate(false);
  EXPECT_DOUBLE_EQ(level("AssetMusicMenu"), 0);
  EXPECT_TRUE(music().track("AssetMusicMenu")->channel->playing());
  output->calls.clear();
  music().activate(true);
  // Coming back is a normal fade in from silence, so the first tenth is applied inside the call.
  // The target is full volume, not the 0.7 that the track had before.
  EXPECT_DOUBLE_EQ(level("AssetMusicMenu"), 0.1);
  EXPECT_EQ(settle(), 22);
  EXPECT_DOUBLE_EQ(level("AssetMusicMenu"), 1);

  music().music(false);
  output->calls.clear();
  // While music is off both calls must leave the output untouched; otherwise returning to the game
  // would bring back music that the player had switched off.
  music().activate(true);
  music().activate(false);
  EXPECT_DOUBLE_EQ(music().volume(), 0);
  EXPECT_EQ(music().track("AssetMusicMenu")->state, State::STOPED);
  EXPECT_TRUE(output->calls.empty());
}

TEST_F(MusicTest, TheStoredSwitchIsReadAtStartAndWrittenBack) {
  boot(rt::Record{{"music", false}});
  EXPECT_FALSE(music().music());
  // The main class's 0.7 replaced the master 0 of the start; tracks stay silent while off.
  EXPECT_DOUBLE_EQ(music().volume(), 0.7);
  // The switch, not the master volume, silences this track: the master is 0.7 here and the level
  // is still 0.
  music().play(make("AssetMusicMenu", 30000), 0, 0, 1, 10);
  EXPECT_DOUBLE_EQ(level("AssetMusicMenu"), 0);
  EXPECT_EQ(music().track("AssetMusicMenu")->state, State::STOPED);
  EXPECT_EQ(stored("music"), false);
  output->calls.clear();
  music().music(true);
  EXPECT_EQ(settle(), 22);
  EXPECT_DOUBLE_EQ(level("AssetMusicMenu"), 1);
}

TEST_F(MusicTest, AMissingStoredSwitchIsWrittenAsOn) {
  boot();
  EXPECT_TRUE(music().music());
  // Nothing was put in the store before this boot, so the value found here was written during
  // start-up.
  EXPECT_EQ(stored("music"), true);
}

}  // namespace
