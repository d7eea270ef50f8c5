/*
 * Checks the effects player by running short scripts against a fake output and comparing the
 * results of the plays, the output calls and the names still held. The channel cases sit in a
 * table whose scripts take the fixture as an argument, and one parameterised test boots the game
 * and runs them. The remaining tests cover the missing sound, generated names, advert events and
 * the stored switch. Time moves only when a script runs frames, so completions fall at known
 * points.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "ZuvoTandrilGameFrameworkAddonsEvents.h"
#include "tandril/extensions/ZuvoTandrilIAdsModule.h"
#include "support/FakeAdExtensions.h"
#include "tandril/media/PlayerFixture.h"
#include "tandril/media/ZuvoTandrilGameFrameworkSound.h"

namespace {

using Sound = tandril::media::ZuvoTandrilGameFrameworkSound;
// Fetched on each use, so the table's scripts reach the player when they run, after the boot, and
// not when the table is built.
Sound& sound() { return Sound::instance(); }

// Shared base of both test classes. The table's scripts take it by reference, which lets them use
// the fixture without being members of a test.
struct Players : testsupport::PlayerFixture {
  // Rounds to the nearest whole frame: 400 ms gives 12 frames and 1500 ms gives 45.
  void advance(double ms) {
    // Frames of 1000/30 ms each, as the game runs.
    frames(static_cast<int>(ms * 30 / 1000 + 0.5));
  }
};

class SoundTest : public ::testing::Test, public Players {};

// Each case plays through the player (four output channels) and gives the
// results of its plays, the output's calls and the names still held.
struct Case {
  const char* id;
  std::function<std::vector<bool>(Players&)> run;
  std::vector<bool> results;
  std::vector<std::string> calls;
  std::vector<std::string> held;
};

const Case kChannelCases[] = {
    {"SameNameAndLoopFlag",
     [](Players& t) {
       auto click = t.make("AssetsMedia11", 1000);
       // The second play answers false because no new sound starts: the name is held with the same
       // loop flag, so the running channel just takes the new volume and pan.
       return std::vector<bool>{sound().play(click, "a", 0, 1), sound().play(click, "a", 0.5, 0.3)};
     },
     {true, false},
     {"start 0 from 0 loops 1 volume 1 pan 0", "volume 0 0.3", "pan 0 0.5"},
     {"a"}},
    // A loop-flag change goes on from the position and ends at the end of the sound.
    {"LoopFlagChange",
     [](Players& t) {
       auto fan = t.make("AssetsMedia20", 1000);
       bool first = sound().play(fan, "fan", 0, 1, true);
       // One and a half rounds of a 1000 ms loop leave the position at 500, where the start
       // without looping goes on. The 600 ms run later then covers the remaining 500.
       t.advance(1500);
       bool second = sound().play(fan, "fan", 0, 1, false);
       t.advance(600);
       return std::vector<bool>{first, second};
     },
     {true, false},
     {"start 0 from 0 loops 1000000 volume 1 pan 0", "halt 0", "start 0 from 500 loops 1 volume 1 pan 0", "halt 0"},
     {}},
    // Deactivation stops every channel; activation restarts the held ones from their beginning.
    {"DeactivateThenActivate",
     [](Players& t) {
       bool fan = sound().play(t.make("AssetsMedia20", 1000), "fan", 0, 0.5, true);
       bool hit = sound().play(t.make("AssetsMedia03", 1000), "hit", -1);
       bool tick = sound().play(t.make("AssetsMedia11", 100));
       t.advance(400);  // the tick has completed, the hit not
       sound().activate(false);
       // Both names stay held although their channels are halted; the 1000 ms hit would have ended
       // in this time if it were still running.
       t.advance(2000);  // nothing completes while stopped
       sound().activate(true);
       return std::vector<bool>{fan, hit, tick};
     },
     {true, true, true},
     {"start 0 from 0 loops 1000000 volume 0.5 pan 0", "start 1 from 0 loops 1 volume 1 pan -1",
      "start 2 from 0 loops 1 volume 1 pan 0", "halt 2", "halt 0", "halt 1",
      "start 0 from 0 loops 1000000 volume 0.5 pan 0", "start 1 from 0 loops 1 volume 1 pan -1"},
     {"fan", "hit"}},
    {"ActivateAlone",
     [](Players& t) {
       bool fan = sound().play(t.make("AssetsMedia20", 1000), "fan", 0, 1, true);
       t.advance(300);
       // Without a deactivation before it, activation halts the running loop first and starts it
       // again from 0, so the position reached after 300 ms is lost.
       sound().activate(true);
       return std::vector<bool>{fan};
     },
     {true},
     {"start 0 from 0 loops 1000000 volume 1 pan 0", "halt 0", "start 0 from 0 loops 1000000 volume 1 pan 0"},
     {"fan"}},
    // Sound off starts effects at volume 0; on makes a held loop audible at its own volume.
    {"SoundOff",
     [](Players& t) {
       sound().sound(false);
       bool click = sound().play(t.make("AssetsMedia11", 100), "click");
       bool fan = sound().play(t.make("AssetsMedia20", 1000), "fan", 0, 0.6, true);
       // The muted click still runs its 100 ms and gives up its channel, so switching on finds
       // just the loop and sends one volume call.
       t.advance(200);
       sound().sound(true);
       return std::vector<bool>{click, fan};
     },
     {true, true},
     {"start 0 from 0 loops 1 volume 0 pan 0", "start 1 from 0 loops 1000000 volume 0 pan 0", "halt 0", "volume 1 0.6"},
     {"fan"}},
    {"NoFreeChannel",
     [](Players& t) {
       std::vector<bool> results;
       // The fifth play finds all four channels taken and answers false without any call to the
       // output.
       for (int i = 0; i < 5; ++i)
         results.push_back(sound().play(t.make("AssetsMedia11", 1000), "c" + std::to_string(i)));
       // Here channels are free again but the output turns the start down. The play answers false
       // and the name must not stay held, or it would point at a sound that never started.
       t.output->refuseStarts = 1;
       sound().stopAllSounds();
       results.push_back(sound().play(t.make("AssetsMedia11", 1000), "refused"));
       return results;
     },
     {true, true, true, true, false, false},
     {"start 0 from 0 loops 1 volume 1 pan 0", "start 1 from 0 loops 1 volume 1 pan 0",
      "start 2 from 0 loops 1 volume 1 pan 0", "start 3 from 0 loops 1 volume 1 pan 0", "halt 0", "halt 1", "halt 2",
      "halt 3", "refuse 0"},
     {}},
    // A looping channel that completes plays a new sound of its class under its name.
    {"LoopCompletes",
     [](Players& t) {
       bool fan = sound().play(t.make("AssetsMedia20", 1000), "fan", 0.25, 0.5, true);
       t.output->complete(0);  // the device ran out of repetitions
       // The completion is acted on in the next frame. The replacement comes from the media
       // lookup, which knows the class because make recorded its length, and it keeps the name,
       // pan and volume.
       t.frames(1);
       return std::vector<bool>{fan};
     },
     {true},
     {"start 0 from 0 loops 1000000 volume 0.5 pan 0.25", "halt 0", "start 0 from 0 loops 1000000 volume 0.5 pan 0.25"},
     {"fan"}},
    {"StopAndStopUnknown",
     [](Players& t) {
       bool fan = sound().play(t.make("AssetsMedia20", 1000), "fan", 0, 1, true);
       sound().stop("fan");
       // Stopping a name that is not held does nothing and reaches no channel.
       sound().stop("never");
       t.advance(3000);
       return std::vector<bool>{fan};
     },
     {true},
     {"start 0 from 0 loops 1000000 volume 1 pan 0", "halt 0"},
     {}},
};

// Found by GoogleTest through the argument's type; without it a failure would print the case as
// raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.id; }

class SoundChannels : public ::testing::TestWithParam<Case>, public Players {};

TEST_P(SoundChannels, Table) {
  const Case& c = GetParam();
  boot(rt::Record::object(), 4);
  EXPECT_EQ(c.run(*this), c.results);
  EXPECT_EQ(output->calls, c.calls);
  std::vector<std::string> held;
  // Names given to unnamed plays are generated and cannot be written in a table, so they are left
  // out. The rest are compared in the order that the player lists them.
  for (auto& name : sound().channelNames())
    if (!name.starts_with("snd_")) held.push_back(name);
  EXPECT_EQ(held, c.held);
}

// The ids become part of the test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SoundChannels, ::testing::ValuesIn(kChannelCases),
                         [](const auto& info) { return std::string(info.param.id); });

TEST_F(SoundTest, AMissingSoundIsLoggedWithTheMusicPlayersWords) {
  boot();
  EXPECT_FALSE(sound().play(nullptr, "x"));
  EXPECT_TRUE(logged("Warning. Music 'null' is not exist"));
  EXPECT_TRUE(sound().channelNames().empty());
}

TEST_F(SoundTest, UnnamedPlaysNeverTakeOverAHeldName) {
  // More channels than plays, so a failed play cannot be blamed on a full output. The fixed seed
  // makes the drawn names repeat from run to run.
  boot(rt::Record::object(), 300);
  rt::Runtime::instance().random().seed(7);
  // At one instant, 250 names drawn from about a thousand would collide without a redraw.
  std::set<std::string> names;
  for (int i = 0; i < 250; ++i) EXPECT_TRUE(sound().play(make("AssetsMedia11", 5000)));
  for (auto& name : sound().channelNames()) {
    EXPECT_TRUE(name.starts_with("snd_")) << name;
    names.insert(name);
  }
  EXPECT_EQ(names.size(), 250u);
  // A taken-over name would lower this count as well. The boot has stopped the music, so the
  // effects are all that is playing.
  EXPECT_EQ(rt::audio().playingCount(), 250u);
}

TEST_F(SoundTest, TheAdvertEventsStopAndRestartTheEffects) {
  auto iAd = testsupport::installExtension<testsupport::FakeIAd>("iad");
  boot();
  ASSERT_TRUE(sound().play(make("AssetsMedia20", 1000), "fan", 0, 1, true));
  ASSERT_TRUE(ZuvoTandrilGameFrameworkAddons::instance().iadshallix().iniFullScreenAd());
  iAd->dispatchEventWith(tandril::extensions::IAdExtension::INTERSTITIAL_ACTION_BEGIN);
  // The entry is still held while the advert runs; just its output stops. It is looked up again
  // after the second event, so the check does not depend on the restart keeping the same channel
  // object.
  EXPECT_FALSE(sound().channel("fan")->channel->playing());
  iAd->dispatchEventWith(tandril::extensions::IAdExtension::INTERSTITIAL_ACTION_FINISHED);
  EXPECT_TRUE(sound().channel("fan")->channel->playing());
}

TEST_F(SoundTest, TheSwitchIsStoredOnEveryCallAndReadAtStart) {
  boot(rt::Record{{"sound", false}});
  EXPECT_FALSE(sound().sound());
  EXPECT_DOUBLE_EQ(sound().effectiveVolume(), 0);
  sound().volume(0.5);  // takes effect when sound goes on
  EXPECT_DOUBLE_EQ(sound().effectiveVolume(), 0);
  // The switch is already off, so this call changes no state and the stored value must still be
  // false.
  sound().sound(false);
  EXPECT_EQ(stored("sound"), false);
  sound().sound(true);
  EXPECT_EQ(stored("sound"), true);
  // The volume set while sound was off was kept and shows up now, without being set again.
  EXPECT_DOUBLE_EQ(sound().effectiveVolume(), 0.5);
}

}  // namespace
