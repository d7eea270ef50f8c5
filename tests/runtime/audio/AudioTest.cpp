/*
 * Tests sound playback against a virtual clock, so lengths and positions come out exactly and no
 * test waits in real time. The tests start sounds, advance the clock and then call update(), or
 * run a runtime frame, to have completions delivered. The silent and the fake output go through
 * the same timing checks; the fake one also records the calls it gets and can refuse a start or
 * end a sound early. The last tests open the service as a game would, with a device, without one,
 * and with a driver that does not exist.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "WavFixture.h"
#include "runtime/audio/Audio.h"
#include "runtime/audio/FakeAudioOutput.h"
#include "runtime/audio/MixerOutput.h"
#include "runtime/audio/SilentOutput.h"
#include "runtime/core/Log.h"
#include "runtime/core/Runtime.h"

namespace {

using rt::Audio;

// Holds a factory and not an output, because each Audio takes ownership of the output it is given
// and each test needs a new one.
struct Backend {
  const char* name;
  std::function<std::unique_ptr<rt::AudioOutput>()> make;
};

const Backend kBackends[] = {
    {"silent", [] { return std::make_unique<rt::SilentOutput>(8); }},
    {"fake", [] { return std::make_unique<rt::FakeAudioOutput>(8); }},
};

// Moves the clock only. Positions follow at once, but completions wait for the next update or
// frame.
void advance(double ms) { rt::Runtime::instance().advanceVirtualClock(ms); }

TEST(Audio, PositionsRunOnTheClockThroughEveryLoop) {
  for (auto& b : kBackends) {
    rt::Runtime::reset();
    Audio audio(b.make(), Audio::Drive::Manual);
    auto sound = rt::SoundData::ofLength(1000);
    auto ch = audio.play(sound, 250, 3);
    ASSERT_NE(ch, nullptr) << b.name;
    int completions = 0;
    ch->completed().add([&] { ++completions; });
    // Each loop starts again at the offset of 250, so a pass lasts 750 ms and three passes last
    // 2250. After 800 ms the second pass is 50 ms old and stands at 300. After 2249 ms the third
    // stands at 999, and one more millisecond ends the sound at 1000.
    struct Step {
      double ms, position;
      bool playing;
    } steps[] = {{0, 250, true}, {500, 750, true}, {300, 300, true}, {1449, 999, true}, {1, 1000, false}};
    for (auto s : steps) {
      advance(s.ms);
      audio.update();
      EXPECT_DOUBLE_EQ(ch->position(), s.position) << b.name;
      EXPECT_EQ(ch->playing(), s.playing) << b.name;
    }
    EXPECT_EQ(completions, 1) << b.name;
    // A finished sound must not report its end again, however much time passes.
    advance(5000);
    audio.update();
    EXPECT_EQ(completions, 1) << b.name;
  }
}

TEST(Audio, CompletionsComeOnUpdateInTheOrderTheyFellDue) {
  for (auto& b : kBackends) {
    rt::Runtime::reset();
    Audio audio(b.make(), Audio::Drive::Manual);
    std::vector<std::string> order;
    auto play = [&](const char* name, double length) {
      auto ch = audio.play(rt::SoundData::ofLength(length));
      ch->completed().add([&order, name] { order.push_back(name); });
      return ch;
    };
    auto longOne = play("long", 900);
    auto tieFirst = play("tie-first", 500);
    advance(100);
    play("short", 300);                        // ends at 400
    auto tieSecond = play("tie-second", 400);  // ends at 500, with tie-first
    advance(350);
    EXPECT_TRUE(order.empty()) << "completions wait for the update";
    audio.update();
    EXPECT_EQ(order, (std::vector<std::string>{"short"})) << b.name;
    // This one step passes three ends at once: 500 twice and 900. They arrive by the time they
    // fell due, and the tie goes to the sound that was started first.
    advance(1000);
    audio.update();
    EXPECT_EQ(order, (std::vector<std::string>{"short", "tie-first", "tie-second", "long"})) << b.name;
    EXPECT_EQ(audio.playingCount(), 0u);
  }
}

TEST(Audio, ACompletionMayStartTheNextLoopAtOnce) {
  rt::Runtime::reset();
  // With a single channel, the restart can work only if the finished sound has given its channel
  // back before its listeners run.
  Audio audio(std::make_unique<rt::FakeAudioOutput>(1), Audio::Drive::Manual);
  auto sound = rt::SoundData::ofLength(200);
  std::shared_ptr<rt::SoundChannel> current = audio.play(sound);
  int restarts = 0;
  // The function adds itself to each new channel, by name and through a reference, so it has to
  // stay alive for the whole test.
  std::function<void()> restart = [&] {
    ++restarts;
    current = audio.play(sound);  // the only channel was freed before the notice
    ASSERT_NE(current, nullptr);
    current->completed().add(restart);
  };
  current->completed().add(restart);
  for (int i = 0; i < 3; ++i) {
    advance(200);
    audio.update();
  }
  EXPECT_EQ(restarts, 3);
  EXPECT_TRUE(current->playing());
}

TEST(Audio, ALoopingSoundContinuesOnceFromWhereItStood) {
  // Switching a looping sound to a single play: read the position, stop, play from there.
  for (auto& b : kBackends) {
    rt::Runtime::reset();
    Audio audio(b.make(), Audio::Drive::Manual);
    auto sound = rt::SoundData::ofLength(1000);
    auto looping = audio.play(sound, 0, 1000000);
    int loopingDone = 0;
    looping->completed().add([&] { ++loopingDone; });
    // 2300 ms into a loop of 1000 is 300 into the third pass. Playing once from there leaves 700
    // ms, which the steps of 699 and 1 check on both sides.
    advance(2300);
    audio.update();
    const double at = looping->position();
    EXPECT_DOUBLE_EQ(at, 300) << b.name;
    looping->stop();
    EXPECT_DOUBLE_EQ(looping->position(), 300) << "held once stopped";
    auto once = audio.play(sound, at, 1);
    int onceDone = 0;
    once->completed().add([&] { ++onceDone; });
    advance(699);
    audio.update();
    EXPECT_EQ(onceDone, 0) << b.name;
    advance(1);
    audio.update();
    EXPECT_EQ(onceDone, 1) << b.name;
    // A stop is not a completion, so the looping sound's listener is never called.
    EXPECT_EQ(loopingDone, 0) << b.name;
  }
}

TEST(Audio, ChannelCallsReachTheOutputOnlyWhilePlaying) {
  rt::Runtime::reset();
  auto fake = std::make_unique<rt::FakeAudioOutput>(2);
  // Taken before ownership moves to the service, so the test can still read the recorded calls. It
  // is valid for as long as the service is.
  auto& out = *fake;
  Audio audio(std::move(fake), Audio::Drive::Manual);
  auto sound = rt::SoundData::ofLength(1000);
  auto a = audio.play(sound, 500, 1, 0.5, 0);
  auto b = audio.play(sound, 0, 1000000, 2, -3);  // volume and pan are clamped
  EXPECT_DOUBLE_EQ(b->volume(), 1);
  EXPECT_DOUBLE_EQ(b->pan(), -1);
  EXPECT_EQ(audio.play(sound), nullptr) << "no free channel";
  a->setVolume(0.25);
  a->setPan(1);
  b->stop();
  // The channel is already stopped, so neither this nor the second stop may appear in the recorded
  // calls.
  b->setVolume(0);
  b->stop();
  auto c = audio.play(sound);  // takes the freed channel
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->index(), b->index());
  b->setPan(0);  // a stale handle does not reach the new sound
  EXPECT_EQ(out.calls, (std::vector<std::string>{"start 0 from 500 loops 1 volume 0.5 pan 0",
                                                 "start 1 from 0 loops 1000000 volume 1 pan -1", "volume 0 0.25",
                                                 "pan 0 1", "halt 1", "start 1 from 0 loops 1 volume 1 pan 0"}));
}

TEST(Audio, TheOutputMayRefuseOrEndAChannelEarly) {
  rt::Runtime::reset();
  auto fake = std::make_unique<rt::FakeAudioOutput>(2);
  auto& out = *fake;
  Audio audio(std::move(fake), Audio::Drive::Manual);
  auto sound = rt::SoundData::ofLength(1000);
  // Makes the fake refuse one start; the next one is accepted.
  out.refuseStarts = 1;
  EXPECT_EQ(audio.play(sound), nullptr);
  auto a = audio.play(sound);
  auto b = audio.play(sound);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->index(), 0) << "a refused start leaves its channel free";
  std::vector<std::string> order;
  a->completed().add([&] { order.push_back("a"); });
  b->completed().add([&] { order.push_back("b"); });
  advance(100);
  // Ends the sound after 100 of its 1000 ms. The other ends 100 ms later, and the update reports
  // them in that order although channel 0 belongs to the other.
  out.complete(b->index());
  advance(100);
  out.complete(a->index());
  EXPECT_TRUE(order.empty());
  audio.update();
  EXPECT_EQ(order, (std::vector<std::string>{"b", "a"}));
  // A sound ended early by the output counts as played to its end, so its position is the full
  // length and not 100.
  EXPECT_DOUBLE_EQ(b->position(), 1000);
  out.complete(a->index());  // a free channel: nothing
  audio.update();
  EXPECT_EQ(order.size(), 2u);
}

TEST(Audio, AChannelStoppedByAnEarlierCompletionListenerStaysSilent) {
  rt::Runtime::reset();
  Audio audio(std::make_unique<rt::SilentOutput>(4), Audio::Drive::Manual);
  auto a = audio.play(rt::SoundData::ofLength(100));
  auto b = audio.play(rt::SoundData::ofLength(100));
  int bDone = 0;
  // Both sounds fall due in the same update. The first listener stops the second sound before its
  // turn, which must cancel a completion that was already due.
  a->completed().add([&] { b->stop(); });
  b->completed().add([&] { ++bDone; });
  advance(100);
  audio.update();
  EXPECT_EQ(bDone, 0);
}

TEST(Audio, CompletionsArriveInNativeFramesAndHandlesOutliveTheService) {
  rt::Runtime::reset();
  auto& runtime = rt::Runtime::instance();
  std::shared_ptr<rt::SoundChannel> ch;
  int done = 0;
  {
    // No drive is given here, so the service hooks itself to the runtime's native frames and needs
    // no call to update().
    Audio audio(std::make_unique<rt::SilentOutput>(4));
    ch = audio.play(rt::SoundData::ofLength(50));
    ch->completed().add([&] { ++done; });
    advance(50);
    runtime.runFrame(1.0 / 30);  // the GPU frame is not running: native frames deliver
    EXPECT_EQ(done, 1);
    ch = audio.play(rt::SoundData::ofLength(500));
    advance(100);
  }
  // The service was destroyed 100 ms into the sound. The handle then reads as stopped and keeps
  // the position it had.
  EXPECT_FALSE(ch->playing());
  EXPECT_DOUBLE_EQ(ch->position(), 100);
  // These calls have no service left to reach and must change nothing.
  ch->setVolume(0.5);
  ch->stop();
  advance(1000);
  runtime.runFrame(1.0 / 30);
  // The service has to take its frame listener away when it is destroyed, or later frames would
  // call into a dead object.
  EXPECT_EQ(runtime.nativeEnterFrame().numListeners(), 0u);
}

TEST(Audio, TheSilentOutputReadsSoundLengthsAndLogsBadFiles) {
  rt::Log::instance().setCapture(true);
  rt::SilentOutput silent;
  // 2000 samples at 8000 a second make 250 ms.
  auto data = silent.load(rt::testing::writeWav("audio-test-quarter.wav", 8000, 2000));
  ASSERT_NE(data, nullptr);
  EXPECT_DOUBLE_EQ(data->lengthMs(), 250);
  EXPECT_EQ(silent.load("/no/such/sound.wav"), nullptr);
  EXPECT_TRUE(rt::Log::instance().contains("Audio: cannot load '/no/such/sound.wav'"));
}

// The same plays and clock steps; what the game sees, as a log.
std::vector<std::string> script(Audio& audio, const std::shared_ptr<rt::SoundData>& sound) {
  std::vector<std::string> events;
  auto music = audio.play(sound, 0, 1000000, 0);
  auto effect = audio.play(sound, 100, 1);
  effect->completed().add([&] { events.push_back("effect done"); });
  // The effect has 400 of its 500 ms left and so ends before frame 20. By then 21 steps have
  // passed, 700 ms, which puts the looping music at 200.
  for (int frame = 0; frame < 30; ++frame) {
    advance(1000.0 / 30);
    audio.update();
    music->setVolume(frame / 30.0);
    if (frame == 20) {
      events.push_back("music at " + std::to_string(static_cast<int>(music->position())));
      music->stop();
    }
  }
  return events;
}

TEST(Audio, WithOrWithoutADeviceARunSeesTheSame) {
  rt::Runtime::reset();
  rt::Log::instance().setCapture(true);
  const std::string path = rt::testing::writeWav("audio-test-tone.wav", 22050, 11025);
  auto withDevice = Audio::open(true, 8);
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  // The mixer is required only with the dummy driver, as another machine may have no usable
  // device.
  if (driver && std::string(driver) == "dummy") {  // as under CTest
    EXPECT_NE(dynamic_cast<rt::MixerOutput*>(&withDevice->output()), nullptr);
  }
  auto sound = withDevice->load(path);
  ASSERT_NE(sound, nullptr);
  auto heard = script(*withDevice, sound);
  withDevice.reset();

  rt::Runtime::reset();
  auto silent = Audio::open(false, 8);
  auto silentSound = silent->load(path);
  ASSERT_NE(silentSound, nullptr);
  // The sound loaded first is still read here, after its service has gone. The two loaders may
  // differ by up to 1 ms.
  EXPECT_NEAR(silentSound->lengthMs(), sound->lengthMs(), 1);
  EXPECT_EQ(script(*silent, silentSound), heard);
  EXPECT_EQ(heard, (std::vector<std::string>{"effect done", "music at 200"}));
}

TEST(Audio, AMissingDeviceIsLoggedOnceAndPlaysSilently) {
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  // Copied because the pointer from getenv may no longer hold the old value once setenv has
  // changed the variable.
  const std::string previous = driver ? driver : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  rt::Runtime::reset();
  rt::Log::instance().setCapture(true);
  // Drops earlier messages, since the test counts exactly one.
  rt::Log::instance().clearCaptured();
  auto audio = Audio::open(true, 4);
  // The variable is put back before the first check, so a failing assertion cannot leave the wrong
  // driver set for later tests.
  if (driver) {
    setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
  EXPECT_NE(dynamic_cast<rt::SilentOutput*>(&audio->output()), nullptr);
  ASSERT_EQ(rt::Log::instance().captured().size(), 1u);
  EXPECT_TRUE(rt::Log::instance().contains("Audio: no audio device"));
  auto ch = audio->play(rt::SoundData::ofLength(100));
  ASSERT_NE(ch, nullptr);
  // No update is needed here: the position is read straight from the clock.
  advance(40);
  EXPECT_DOUBLE_EQ(ch->position(), 40);
}

}  // namespace
