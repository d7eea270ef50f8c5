// The players through the device's mixer with SDL's disk audio driver: the
// menu music and a click, taken by class from the generated sound library,
// come out as samples that sox measures.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <string>

#include "runtime/audio/Audio.h"
#include "runtime/audio/MixerOutput.h"
#include "runtime/audio/Sound.h"
#include "runtime/core/Record.h"
#include "support/GameBoot.h"
#include "tandril/forms/ZuvoTandrilGameFrameworkFormAssets.h"
#include "tandril/media/ZuvoTandrilGameFrameworkMediaLookup.h"
#include "tandril/media/ZuvoTandrilGameFrameworkMusic.h"
#include "tandril/media/ZuvoTandrilGameFrameworkSound.h"

namespace {

const std::string kSoundDir = std::string(POGGLEWOOD_DATA_DIR) + "/dep/snd/";

std::string run(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen((command + " 2>&1").c_str(), "r")) {
    char buf[512];
    while (std::fgets(buf, sizeof buf, pipe)) out += buf;
    pclose(pipe);
  }
  return out;
}

// A figure of `sox ... stat` ("Maximum amplitude", "RMS     amplitude"), -1 when absent.
double statValue(const std::string& stat, const std::string& label) {
  std::smatch m;
  if (!std::regex_search(stat, m, std::regex(label + R"(:\s+(-?[0-9.]+))"))) return -1;
  return std::stod(m[1]);
}

class DiskAudio : public ::testing::Test {
 protected:
  // Opens the mixer on the disk driver, loads sounds from the library's manifest and starts the game.
  void SetUp() override {
    raw = std::string(POGGLEWOOD_BIN_DIR) + "/disk-audio-" +
          ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".raw";
    std::remove(raw.c_str());
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    rt::setAudio(rt::Audio::open(true, 8));
    ASSERT_NE(dynamic_cast<rt::MixerOutput*>(&rt::audio().output()), nullptr) << "the disk driver did not open";

    std::ifstream in(kSoundDir + "sound.json");
    rt::Record manifest = rt::Record::parse(in, nullptr, false);
    ASSERT_TRUE(manifest.is_object()) << kSoundDir;
    for (auto& [className, file] : manifest.items()) files[className] = file.get<std::string>();
    // The main menu opens on its own; its music would cover what each test plays and measures.
    tandril::forms::ZuvoTandrilGameFrameworkFormAssets::instance().playMusic = [](const std::string&) {};
    game.place();
    game.h.frames(3);
    // In place of the manager's lookup, which the start-up installed.
    tandril::media::setMediaLookup(
        [this](const std::string&, const std::string& className) -> std::shared_ptr<rt::Sound> {
          auto file = files.find(className);
          if (file == files.end()) return nullptr;
          auto& data = loaded[className];
          if (!data) data = rt::audio().load(kSoundDir + file->second);
          return data ? std::make_shared<rt::Sound>(className, data) : nullptr;
        });
  }

  // Frames at the game's pace, in real time, so the device plays what the players ask for.
  void playFor(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 30); ++i) {
      game.h.frames(1);
      SDL_Delay(1000 / 30);
    }
  }

  // Closes the device (the driver's file is complete) and answers sox's figures for the
  // whole recording and for the part between its first and last sound.
  struct Measured {
    double peak, rms, audibleSeconds;
    std::string audible;  // the part from the first to the last sound, as a WAV file
  };
  Measured closeAndMeasure() {
    rt::setAudio(nullptr);
    const std::string in = "sox -t raw -r 44100 -e signed -b 16 -c 2 -L '" + raw + "' ";
    const std::string whole = run(in + "-n stat");
    const std::string trimmed = raw + ".audible.wav";
    run(in + "'" + trimmed + "' silence 1 0.002 0.5% reverse silence 1 0.002 0.5% reverse");
    const std::string audible = run("soxi -D '" + trimmed + "'");
    return {statValue(whole, "Maximum amplitude"), statValue(whole, "RMS     amplitude"),
            audible.empty() ? -1 : std::atof(audible.c_str()), trimmed};
  }
  static double rms(const std::string& wav, double from, double seconds) {
    return statValue(run("sox '" + wav + "' -n trim " + std::to_string(from) + " " + std::to_string(seconds) + " stat"),
                     "RMS     amplitude");
  }

  testsupport::GameBoot game{"game_full"};
  std::string raw;
  std::map<std::string, std::string> files;
  std::map<std::string, std::shared_ptr<rt::SoundData>> loaded;
};

TEST_F(DiskAudio, TheClickIsAShortSoundOnSilence) {
  auto& sound = tandril::media::ZuvoTandrilGameFrameworkSound::instance();
  ASSERT_TRUE(sound.play(tandril::media::getMedia("depositary_media", "AssetsMedia11")));
  playFor(0.6);
  Measured m = closeAndMeasure();
  EXPECT_GT(m.peak, 0.2);
  EXPECT_GT(m.audibleSeconds, 0.02);
  EXPECT_LT(m.audibleSeconds, 0.2);  // the click, then silence
}

TEST_F(DiskAudio, TheMenuMusicFadesInAndKeepsPlaying) {
  auto& music = tandril::media::ZuvoTandrilGameFrameworkMusic::instance();
  music.play(tandril::media::getMedia("", "AssetMusicMenu"), 0, 0, 1, 10);
  ASSERT_NE(music.track("AssetMusicMenu"), nullptr);
  playFor(2);
  Measured m = closeAndMeasure();
  EXPECT_GT(m.peak, 0.1);
  EXPECT_GT(m.rms, 0.02);
  ASSERT_GT(m.audibleSeconds, 1.5);
  // The first passes of the fade are quiet next to the full level of the main class's 0.7.
  EXPECT_LT(rms(m.audible, 0, 0.15) * 2, rms(m.audible, 1.0, 0.5));
}

}  // namespace
