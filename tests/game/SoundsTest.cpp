/*
 * Plays the game's named sounds through the real player over a fake output that records its calls.
 * A name is looked up in the sound table, one of its variants gives the class and volume, and the
 * player opens a channel for it. The tests read both ends: the recorded output calls and the
 * classes of the open channels. The player is a shared instance, so channels are stopped between
 * plays where a count matters.
 */
#include "game/Sounds.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "runtime/io/DataPath.h"
#include "tandril/depositary/SoundLibrary.h"
#include "tandril/media/PlayerFixture.h"

namespace {

using game::Sounds;
using Player = tandril::media::ZuvoTandrilGameFrameworkSound;

const std::string kSoundFolder = "dep/snd";

rt::Record soundManifest() {
  std::ifstream in(std::string(POGGLEWOOD_DATA_DIR) + "/" + kSoundFolder + "/sound.json");
  return rt::Record::parse(in, nullptr, false);
}

// The booted game over a fake output, with the sound library of the build
// joined to the program's sound classes, so the media store answers every
// class; each sound lasts a second.
class SoundsTest : public ::testing::Test, public testsupport::PlayerFixture {
 protected:
  void SetUp() override {
    boot();
    auto& runtime = rt::Runtime::instance();
    const std::string dataDir = runtime.dataDir();
    // The data folder points at the build's data only while the library and the sound paths are
    // resolved; the lengths are keyed by those resolved paths. The booted game's own folder is put
    // back before the join.
    runtime.setDataDir(POGGLEWOOD_DATA_DIR);
    const rt::Record manifest = soundManifest();
    auto library = tandril::depositary::SoundLibrary::fromManifest(manifest.dump(), kSoundFolder);
    ASSERT_NE(library, nullptr);
    for (auto& [className, file] : manifest.items())
      output->lengths[*rt::resolveDataPath(kSoundFolder + "/" + file.get<std::string>())] = 1000;
    runtime.setDataDir(dataDir);
    tandril::depositary::SoundLibrary::join(library);
  }
  std::vector<std::string> starts() const {
    std::vector<std::string> out;
    // Keeps the order of the calls and leaves out the other kinds, such as halts.
    for (auto& call : output->calls)
      if (call.starts_with("start")) out.push_back(call);
    return out;
  }
  // The classes of the channels playing now.
  std::multiset<std::string> playing() const {
    // A multiset, because two overlapping copies of one class must count as two.
    std::multiset<std::string> out;
    for (auto& name : Player::instance().channelNames()) out.insert(Player::instance().channel(name)->params.name_class);
    return out;
  }
};

TEST(SoundTable, EveryNameTakesAClassOfTheSoundLibrary) {
  rt::Record manifest = soundManifest();
  // Guards the lookups below: without a readable manifest, each name would be reported as lacking
  // its class.
  ASSERT_TRUE(manifest.is_object());
  for (auto& [name, variants] : Sounds::soundsSettings()) {
    ASSERT_FALSE(variants.empty()) << name;
    for (auto& setting : variants) {
      EXPECT_TRUE(manifest.contains(setting.assetName)) << name << " " << setting.assetName;
      EXPECT_GT(setting.volume, 0) << name;
      EXPECT_LE(setting.volume, 1) << name;  // the player cannot go above full volume
    }
  }
  EXPECT_EQ(Sounds::soundsSettings().size(), 22u);
  EXPECT_EQ(Sounds::soundsSettings().count("HamsterEat"), 1u);
  EXPECT_EQ(Sounds::soundsSettings().count("hamsterEat"), 0u);  // names match exactly
}

TEST_F(SoundsTest, PlaysTheTableItemAtItsVolumeFromTheMediaStore) {
  struct Case {
    const char* name;
    const char* played;
    const char* start;
  };
  const Case cases[] = {
      {"star", "AssetsMedia26", "start 0 from 0 loops 1 volume 1 pan 0"},
      {"bigFoodFall", "AssetsMedia13", "start 0 from 0 loops 1 volume 0.2 pan 0"},
      {"LevelComplete", "AssetsMedia24", "start 0 from 0 loops 1 volume 0.3 pan 0"},
      {"HamsterSad", "AssetsMedia09", "start 0 from 0 loops 1 volume 1 pan 0"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Together with the stop at the end of the loop, this limits both checks to the one sound of
    // this case.
    output->calls.clear();
    Sounds::play(c.name);
    EXPECT_EQ(playing(), std::multiset<std::string>{c.played});
    EXPECT_EQ(starts(), std::vector<std::string>{c.start});
    Player::instance().stopAllSounds();
  }
}

TEST_F(SoundsTest, AnUnknownNameWritesItsLineAndPlaysNothing) {
  // The table has "HamsterEat"; the small first letter alone makes this name unknown.
  Sounds::play("hamsterEat");
  EXPECT_TRUE(logged("Couldn't find sound settings"));
  EXPECT_TRUE(output->calls.empty());
  EXPECT_TRUE(Player::instance().channelNames().empty());
}

TEST_F(SoundsTest, HeldSoundsStartOnceAndStopByNameOthersOverlapAndCannotBeStopped) {
  Sounds::play(Sounds::FAN, true, true);
  Sounds::play(Sounds::FAN, true, true);
  EXPECT_EQ(starts().size(), 1u);
  // A held sound's channel goes by the sound's name, which is how the second play finds it running
  // and how stop finds it.
  ASSERT_NE(Player::instance().channel("Fan"), nullptr);
  Sounds::stop(Sounds::FAN);
  EXPECT_EQ(Player::instance().channel("Fan"), nullptr);

  output->calls.clear();
  Sounds::play(Sounds::STAR);
  Sounds::play(Sounds::STAR);
  // Played without the two flags, a star is not held under its name, so this stop halts neither
  // copy.
  Sounds::stop(Sounds::STAR);
  EXPECT_EQ(starts().size(), 2u);
  for (auto& call : output->calls) EXPECT_FALSE(call.starts_with("halt")) << call;
  // No check follows: stopping a name that holds nothing just has to return.
  Sounds::stop("nothing held");
}

TEST_F(SoundsTest, EachPlayOfANameWithVariantsDrawsOneOfThem) {
  // A fixed seed makes the draws the same on each run.
  Sounds::random().seed(7);
  Sounds::play(Sounds::REGULAR_FOOD_FALL);
  Sounds::play(Sounds::REGULAR_FOOD_FALL);
  EXPECT_EQ(playing().size(), 2u);  // two overlapping copies
  std::set<std::string> drawn;
  for (int i = 0; i < 40; ++i) {
    // Clears the previous copy, so playing() gives just the class drawn in this round; forty
    // rounds leave ample room for both variants to turn up.
    Player::instance().stopAllSounds();
    Sounds::play(Sounds::REGULAR_FOOD_FALL);
    for (auto& className : playing()) drawn.insert(className);
  }
  EXPECT_EQ(drawn, (std::set<std::string>{"AssetsMedia14", "AssetsMedia15"}));
}

}  // namespace
