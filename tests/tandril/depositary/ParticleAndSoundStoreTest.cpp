/*
 * Tests the particle and sound stores directly, without the manager. A particle store turns one
 * emitter description and image into separate systems, optionally with overrides or self-removal
 * on completion. A sound store takes its manifest from text or from a file, completes on a later
 * frame and then makes sounds by class name. The sound tests therefore run frames until completion
 * before they ask for a sound.
 */
#include <gtest/gtest.h>

#include "runtime/audio/Audio.h"
#include "runtime/audio/FakeAudioOutput.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "tandril/depositary/DepositaryFixtures.h"
#include "tandril/depositary/SoundLibrary.h"
#include "tandril/depositary/ZuvoTandrilGameFrameworkAbstractMediaDepositary.h"
#include "tandril/depositary/ZuvoTandrilGameFrameworkAbstractParticleDepositary.h"

namespace {

using namespace depositarytest;

// Emission and particle life are both 0.1 s, so a system started for 0.1 s is finished after about
// 0.2 s.
constexpr const char* kEmitter = R"(<particleEmitterConfig>
  <maxParticles value="8"/>
  <gravity x="10" y="20"/>
  <speed value="30"/>
  <particleLifeSpan value="0.1"/>
  <duration value="0.1"/>
</particleEmitterConfig>)";

class Burst : public ZuvoTandrilGameFrameworkAbstractParticleDepositary {
 public:
  Burst() : ZuvoTandrilGameFrameworkAbstractParticleDepositary("burst", kEmitter, std::make_shared<rt::BitmapData>(4, 4)) {}
};

TEST(ParticleStore, SystemsAreIndependentAndShareOneTexture) {
  StoreRuntime r;
  Burst store;
  auto a = store.getParticle();
  auto b = store.getParticle();
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->texture(), b->texture());
  EXPECT_EQ(a->texture(), store.texture());
  // Changing one system's config must not reach the other: b keeps the 30 from the description, so
  // the systems hold separate configs even though they share the texture.
  a->config().speed = 99;
  EXPECT_EQ(b->config().speed, 30);
  EXPECT_FALSE(a->emitting());  // not started
  EXPECT_EQ(a->parent(), nullptr);
}

TEST(ParticleStore, AnOverrideSetsOnlyTheFirstAttributeOfItsSetting) {
  StoreRuntime r;
  Burst store;
  // Gravity has x and y in the description; the single number 100 replaces x only, and y keeps its
  // 20. The unknown name is ignored and does not stop the others from being applied.
  rt::Record overrides = {{"gravity", 100}, {"speed", 5}, {"noSuchSetting", 1}};
  auto system = store.getParticle(&overrides);
  EXPECT_EQ(system->config().gravityX, 100);
  EXPECT_EQ(system->config().gravityY, 20);
  EXPECT_EQ(system->config().speed, 5);
  // The store's description is unchanged.
  EXPECT_EQ(store.getParticle()->config().gravityX, 10);
}

TEST(ParticleStore, AnOverrideNamesItsSettingWithoutCaseAsTheLoaderDoes) {
  StoreRuntime r;
  Burst store;
  // "particleLifeSpan" in the description, "particleLifespan" in the override.
  rt::Record overrides = {{"particleLifespan", 0.7}, {"SPEED", 6}, {"MaxParticles", 3}};
  auto system = store.getParticle(&overrides);
  EXPECT_DOUBLE_EQ(system->config().lifespan, 0.7);
  EXPECT_EQ(system->config().speed, 6);
  EXPECT_EQ(system->config().maxParticles, 3);
}

TEST(ParticleStore, AnAutocompletingSystemRemovesAndDisposesItselfOnComplete) {
  StoreRuntime r;
  Burst store;
  auto parent = std::make_shared<rt::Sprite>();
  // Null means no overrides; the second argument asks for self-removal. The local pointer keeps
  // the system alive after the parent drops it, so its state can still be read.
  auto system = store.getParticle(nullptr, true);
  parent->addChild(system);
  system->start(0.1);
  // Thirty steps of 1/30 s cover one second, well beyond the 0.2 s needed. The loop ends on
  // disposal, so a disposed system is not advanced further.
  for (int i = 0; i < 30 && !system->disposed(); ++i) system->advanceTime(1.0 / 30);
  EXPECT_TRUE(system->disposed());
  EXPECT_EQ(parent->numChildren(), 0);
  EXPECT_EQ(system->numParticles(), 0);

  auto kept = store.getParticle();  // without autocomplete it stays
  parent->addChild(kept);
  kept->start(0.1);
  for (int i = 0; i < 30; ++i) kept->advanceTime(1.0 / 30);
  EXPECT_FALSE(kept->disposed());
  // The count is 1 because the first system has already left the parent and only this one remains.
  EXPECT_EQ(parent->numChildren(), 1);
}

class ClickSounds : public ZuvoTandrilGameFrameworkAbstractMediaDepositary {
 public:
  ClickSounds() : ZuvoTandrilGameFrameworkAbstractMediaDepositary("clicks", R"({"Click": "click.wav"})", "", "snd") {}
};

class BeepSounds : public ZuvoTandrilGameFrameworkAbstractMediaDepositary {
 public:
  // With no manifest text the library is read from the path, relative to the data directory, on a
  // later frame.
  BeepSounds() : ZuvoTandrilGameFrameworkAbstractMediaDepositary("beeps", std::nullopt, "snd/beeps.json") {}
};

class MissingSounds : public ZuvoTandrilGameFrameworkAbstractMediaDepositary {
 public:
  MissingSounds() : ZuvoTandrilGameFrameworkAbstractMediaDepositary("missing", std::nullopt, "snd/none.json") {}
};

class SoundStore : public ::testing::Test {
 protected:
  void SetUp() override {
    auto output = std::make_unique<rt::FakeAudioOutput>();
    for (const char* f : {"click.wav", "beep.wav"}) {
      r.write(std::string("snd/") + f, "RIFF");
      output->lengths[(r.dataDir() / "snd" / f).string()] = 50;
    }
    // "gone.wav" is listed but never written, which gives a manifest entry without a file.
    r.write("snd/beeps.json", R"({"Beep": "beep.wav", "Gone": "gone.wav"})");
    rt::setAudio(std::make_shared<rt::Audio>(std::move(output)));
  }
  void TearDown() override { rt::setAudio(nullptr); }
  template <typename Store>
  void untilComplete(Store& store) {
    // Gives up silently after five frames, so tests that depend on completion check completed()
    // themselves.
    for (int i = 0; i < 5 && !store.completed(); ++i) r.frames(1);
  }
  StoreRuntime r;
};

TEST_F(SoundStore, ALibraryByPathLoadsOnALaterFrameAndCompletesOnce) {
  BeepSounds store;
  int completes = 0;
  // The listener is attached after construction and still sees the event, because the store does
  // not complete inside its constructor. The two extra frames below would expose a second
  // "complete".
  store.addEventListener("complete", [&](rt::Event&) { ++completes; });
  EXPECT_FALSE(store.completed());
  untilComplete(store);
  ASSERT_TRUE(store.completed());
  r.frames(2);
  EXPECT_EQ(completes, 1);
  EXPECT_NE(store.getMedia("Beep"), nullptr);
  EXPECT_EQ(store.getMedia("Gone"), nullptr);  // listed, but its file is missing
  EXPECT_TRUE(r.logged("Error: the sound file of 'Gone' is missing"));
}

TEST_F(SoundStore, AClassOutsideTheLibraryIsTakenFromTheProgramsOwnClassesAfterTheMissIsLogged) {
  ClickSounds clicks;
  BeepSounds beeps;
  untilComplete(clicks);
  // The beeps library has to be loaded first: it is what makes "Beep" available to a store whose
  // own manifest lists only "Click".
  untilComplete(beeps);
  auto beep = clicks.getMedia("Beep");
  ASSERT_NE(beep, nullptr);
  EXPECT_EQ(beep->className(), "Beep");
  EXPECT_TRUE(r.logged(
      "system Error: Sound 'Beep' class is not exist in loaded depositary. Check Linkage Name In Library"));
  EXPECT_EQ(clicks.getMedia("Nothing"), nullptr);
  EXPECT_TRUE(r.logged(
      "system Error: Sound 'Nothing' class is not exist in embeded depositray. Check Linkage Name In Library"));
}

TEST_F(SoundStore, ALibraryThatCannotBeLoadedIsLoggedAndTheStoreCompletesWithoutIt) {
  MissingSounds store;
  untilComplete(store);
  // A failed load must still complete the store, since the manager waits for a sound store before
  // it goes on to the next class.
  EXPECT_TRUE(store.completed());
  EXPECT_EQ(r.count("system missing Error Loading Depositary snd/none.json"), 1);
  EXPECT_EQ(store.getMedia("Beep"), nullptr);
}

}  // namespace
