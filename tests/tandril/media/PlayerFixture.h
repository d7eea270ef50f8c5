#pragma once
// The game booted headless over a fake audio output, with the framework store
// open, the music player made by the main class and nothing playing. Sounds
// are made here with a given length; the media lookup answers them by class.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "GameSettings.h"
#include "runtime/audio/Audio.h"
#include "runtime/audio/FakeAudioOutput.h"
#include "runtime/audio/Sound.h"
#include "runtime/audio/SoundChannel.h"
#include "runtime/io/LocalStore.h"
#include "support/GameBoot.h"
#include "tandril/forms/ZuvoTandrilGameFrameworkFormAssets.h"
#include "tandril/media/ZuvoTandrilGameFrameworkMediaLookup.h"
#include "tandril/media/ZuvoTandrilGameFrameworkMusic.h"
#include "tandril/media/ZuvoTandrilGameFrameworkSound.h"

namespace testsupport {

class PlayerFixture {
 public:
  using Music = tandril::media::ZuvoTandrilGameFrameworkMusic;
  using Sound = tandril::media::ZuvoTandrilGameFrameworkSound;

  // `stored` is written to the framework store before the game starts.
  void boot(const rt::Record& stored = rt::Record::object(), int channels = 8) {
    auto out = std::make_unique<rt::FakeAudioOutput>(channels);
    output = out.get();
    rt::setAudio(std::make_shared<rt::Audio>(std::move(out)));
    if (!stored.empty()) {
      auto store = rt::LocalStore::open(storeName());
      for (auto& [key, value] : stored.items()) store->set(key, value);
      ASSERT_TRUE(store->save());
      rt::LocalStore::closeAll();
    }
    // The main menu opens on its own; its music would cover what each test plays.
    tandril::forms::ZuvoTandrilGameFrameworkFormAssets::instance().playMusic = [](const std::string&) {};
    game.place();
    // The stores load one after another over a few frames.
    for (int i = 0; i < 100 && tandril::ZuvoTandrilGameFramework::instance().state() !=
                                   tandril::ZuvoTandrilGameFramework::State::Ready; ++i)
      game.h.frames(1);
    ASSERT_EQ(tandril::ZuvoTandrilGameFramework::instance().state(), tandril::ZuvoTandrilGameFramework::State::Ready);
    // In place of the manager's lookup, which the start-up installed.
    tandril::media::setMediaLookup(
        [this](const std::string&, const std::string& className) -> std::shared_ptr<rt::Sound> {
          auto known = lengths.find(className);
          return known == lengths.end() ? nullptr : make(className, known->second);
        });
    Music::instance().stopAllMusic();
    for (int i = 0; i < 100 && !Music::instance().trackNames().empty(); ++i) game.h.frames(1);
    Sound::instance().stopAllSounds();
    output->calls.clear();
    rt::Log::instance().clearCaptured();
  }

  // A new sound of `className`, `ms` long; later lookups of the class answer the same length.
  std::shared_ptr<rt::Sound> make(const std::string& className, double ms) {
    lengths[className] = ms;
    return std::make_shared<rt::Sound>(className, rt::SoundData::ofLength(ms));
  }

  void frames(int n) { game.h.frames(n); }
  static std::string storeName() { return GameSettings::text("store_id_full") + "_gameframework_v1.0"; }
  static rt::Record stored(const std::string& key) {
    return tandril::ZuvoTandrilGameFramework::instance().getLocalStore(key);
  }
  bool logged(const std::string& text) const { return game.h.logged("system " + text); }

  GameBoot game{"game_full"};
  rt::FakeAudioOutput* output = nullptr;
  std::map<std::string, double> lengths;
};

}  // namespace testsupport
