#include "game/Sounds.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "tandril/media/PlayerFixture.h"

namespace {

using game::Sounds;
using Player = tandril::media::ZuvoTandrilGameFrameworkSound;

// The booted game over a fake output; the media lookup notes every class asked for.
class SoundsTest : public ::testing::Test, public testsupport::PlayerFixture {
 protected:
  void SetUp() override {
    boot();
    tandril::media::setMediaLookup([this](const std::string& store, const std::string& className) {
      asked.push_back(store + "/" + className);
      return make(className, 1000);
    });
  }
  std::vector<std::string> starts() const {
    std::vector<std::string> out;
    for (auto& call : output->calls)
      if (call.starts_with("start")) out.push_back(call);
    return out;
  }
  std::vector<std::string> asked;
};

TEST(SoundTable, EveryNameTakesAClassOfTheSoundLibrary) {
  std::ifstream in(std::string(POGGLEWOOD_DATA_DIR) + "/dep/snd/sound.json");
  rt::Record manifest = rt::Record::parse(in, nullptr, false);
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
    const char* asked;
    const char* start;
  };
  const Case cases[] = {
      {"star", "depositary_media/AssetsMedia26", "start 0 from 0 loops 1 volume 1 pan 0"},
      {"bigFoodFall", "depositary_media/AssetsMedia13", "start 0 from 0 loops 1 volume 0.2 pan 0"},
      {"LevelComplete", "depositary_media/AssetsMedia24", "start 0 from 0 loops 1 volume 0.3 pan 0"},
      {"HamsterSad", "depositary_media/AssetsMedia09", "start 0 from 0 loops 1 volume 1 pan 0"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    asked.clear();
    output->calls.clear();
    Sounds::play(c.name);
    EXPECT_EQ(asked, std::vector<std::string>{c.asked});
    EXPECT_EQ(starts(), std::vector<std::string>{c.start});
    Player::instance().stopAllSounds();
  }
}

TEST_F(SoundsTest, AnUnknownNameWritesItsLineAndPlaysNothing) {
  Sounds::play("hamsterEat");
  EXPECT_TRUE(logged("Couldn't find sound settings"));
  EXPECT_TRUE(asked.empty());
  EXPECT_TRUE(output->calls.empty());
}

TEST_F(SoundsTest, HeldSoundsStartOnceAndStopByNameOthersOverlapAndCannotBeStopped) {
  Sounds::play(Sounds::FAN, true, true);
  Sounds::play(Sounds::FAN, true, true);
  EXPECT_EQ(starts().size(), 1u);
  ASSERT_NE(Player::instance().channel("Fan"), nullptr);
  Sounds::stop(Sounds::FAN);
  EXPECT_EQ(Player::instance().channel("Fan"), nullptr);

  output->calls.clear();
  Sounds::play(Sounds::STAR);
  Sounds::play(Sounds::STAR);
  Sounds::stop(Sounds::STAR);
  EXPECT_EQ(starts().size(), 2u);
  for (auto& call : output->calls) EXPECT_FALSE(call.starts_with("halt")) << call;
  Sounds::stop("nothing held");
}

TEST_F(SoundsTest, EachPlayOfANameWithVariantsDrawsOneOfThem) {
  Sounds::random().seed(7);
  std::set<std::string> drawn;
  for (int i = 0; i < 40; ++i) Sounds::play(Sounds::REGULAR_FOOD_FALL);
  drawn.insert(asked.begin(), asked.end());
  EXPECT_EQ(drawn, (std::set<std::string>{"depositary_media/AssetsMedia14", "depositary_media/AssetsMedia15"}));
  EXPECT_EQ(asked.size(), 40u);
}

}  // namespace
