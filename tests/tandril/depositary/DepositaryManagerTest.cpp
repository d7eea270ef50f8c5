/*
 * Runs the depositary manager over small in-memory stores and checks loading order, lookups and
 * late additions. SetUp registers the store classes by name, a test hands names to load(), and the
 * inherited StoreLoading notes progress values, their frames and the ready events. Lookups then go
 * through the manager singleton. AlphaStore and BetaStore share some names but differ in colour or
 * content, so an answer shows which store gave it.
 */
#include "tandril/depositary/ZuvoTandrilGameFrameworkDepositaryManager.h"

#include <gtest/gtest.h>

#include "runtime/audio/Audio.h"
#include "runtime/audio/FakeAudioOutput.h"
#include "tandril/depositary/DepositaryClasses.h"
#include "tandril/depositary/DepositaryFixtures.h"
#include "tandril/depositary/ZuvoTandrilGameFrameworkAbstractMediaDepositary.h"
#include "tandril/depositary/ZuvoTandrilGameFrameworkAbstractParticleDepositary.h"

namespace {

using namespace depositarytest;
using Manager = tandril::depositary::ZuvoTandrilGameFrameworkDepositaryManager;

constexpr std::uint32_t RED = 0xFFFF0000, BLUE = 0xFF0000FF;

// "Split" has one cell on each page, so a prefix lookup can show whether pages are joined. The
// "Shared" cells and Level22Clip also exist in BetaStore, there in blue and with the name "other".
class AlphaStore : public FixtureAtlasStore {
 public:
  AlphaStore()
      : FixtureAtlasStore("alpha", {fixturePage({"Shared0001", "Shared0002", "Split0001"}, RED),
                                    fixturePage({"Split0002", "OnlyAlpha"}, RED)},
                          dictionary(R"({"Level22Clip": {"t": 0, "n": "i", "cl": "Level22Clip", "nf": 1, "pr": {},
                                        "ch": []}})")) {}
};

class BetaStore : public FixtureAtlasStore {
 public:
  BetaStore()
      : FixtureAtlasStore("beta", {fixturePage({"Shared0001", "Shared0002", "OnlyBeta"}, BLUE)},
                          dictionary(R"({"Level22Clip": {"t": 0, "n": "other", "cl": "Level22Clip", "nf": 1,
                                        "pr": {}, "ch": []}, "AssetFormGame": {"t": 0, "n": "i", "nf": 1, "pr": {},
                                        "ch": []}})")) {}
};

class FxStore : public ZuvoTandrilGameFrameworkAbstractParticleDepositary {
 public:
  FxStore()
      : ZuvoTandrilGameFrameworkAbstractParticleDepositary(
            "fx", "<particleEmitterConfig><maxParticles value=\"5\"/></particleEmitterConfig>",
            std::make_shared<rt::BitmapData>(4, 4, true, 0xFFFFFFFF)) {}
};

// A sound store whose library is the manifest text, taken in on a later frame.
class SoundsStore : public ZuvoTandrilGameFrameworkAbstractMediaDepositary {
 public:
  // The manifest names only "click.wav"; "snd" is the folder under the data directory where SetUp
  // writes that file.
  SoundsStore() : ZuvoTandrilGameFrameworkAbstractMediaDepositary("sounds", R"({"Click": "click.wav"})", "", "snd") {}
};

class SilentStore : public ZuvoTandrilGameFrameworkAbstractMediaDepositary {
 public:
  // Without a manifest or path there is nothing to wait for, so this store completes its step at
  // once.
  SilentStore() : ZuvoTandrilGameFrameworkAbstractMediaDepositary("silent") {}
};

// A plain type with no store base: the manager must accept such a registered class and still count
// it as a loading step.
struct FontLike {};

// A new fixture object is made for each test, so the counters inherited from StoreLoading start at
// zero.
class ManagerTest : public ::testing::Test, public depositarytest::StoreLoading {
 protected:
  void SetUp() override {
    auto output = std::make_unique<rt::FakeAudioOutput>();
    r.write("snd/click.wav", "RIFF");
    // The fake output finds a length by the full path string, so the key is built from the same
    // data directory the file was written to. It has to be filled before the output is moved into
    // Audio below.
    output->lengths[(r.dataDir() / "snd/click.wav").string()] = 120;
    rt::setAudio(std::make_shared<rt::Audio>(std::move(output)));
    // An empty symbol library keeps the drawing fallback from answering for names the stores lack;
    // a test that wants the fallback sets its own library.
    SymbolLibrary::setEmbedded(symbolLibrary("{}", nullptr));
    auto& classes = DepositaryClasses::instance();
    classes.add<AlphaStore>("AlphaStore");
    classes.add<BetaStore>("BetaStore");
    classes.add<FxStore>("FxStore");
    classes.add<SoundsStore>("SoundsStore");
    classes.add<SilentStore>("SilentStore");
    classes.add<FontLike>("FontLike");
  }
  // This runs before the fixture's members are destroyed, so the audio object is let go while the
  // runtime still exists.
  void TearDown() override { rt::setAudio(nullptr); }

  // Adds the classes and runs frames until "depositary_ready" (at most 20).
  void load(const std::vector<std::string>& classes) {
    recordLoading(r, {classes.begin(), classes.end()});
  }

  StoreRuntime r;
};

TEST_F(ManagerTest, StoresLoadInOrderAndWaitingStoresResumeTheLoading) {
  // Seven classes give eight progress values, i/7 for i from 0 to 7: one at the start and one
  // after each class. Value i therefore belongs to the moment when i classes are done, so
  // frameOf[3] is the frame in which SoundsStore, the third, finished.
  load({"FxStore", "FontLike", "SoundsStore", "AlphaStore", "NoSuchStore", "SilentStore", "BetaStore"});
  ASSERT_EQ(ready, 1);
  ASSERT_EQ(progress.size(), 8u);
  for (std::size_t i = 0; i < progress.size(); ++i) EXPECT_DOUBLE_EQ(progress[i], i / 7.0) << i;
  EXPECT_EQ(readyAfter, progress.size());
  // The particle and font stores need no waiting; the sound store waits for its
  // library, each atlas store for one native frame; the store without a library
  // and the unknown class go on in the same call.
  EXPECT_EQ(frameOf[0], frameOf[2]);
  EXPECT_LT(frameOf[2], frameOf[3]);
  EXPECT_LT(frameOf[3], frameOf[4]);
  EXPECT_EQ(frameOf[4], frameOf[6]);
  EXPECT_LT(frameOf[6], frameOf[7]);
  EXPECT_TRUE(r.logged("system Error: the store class 'NoSuchStore' is not known"));
  // The number is the zero-based place in the list: AlphaStore comes after three other classes.
  EXPECT_TRUE(r.logged("system Pregress Depositary: AlphaStore 3"));
  EXPECT_FALSE(Manager::instance().busy());
}

TEST_F(ManagerTest, LookupsAnswerFromTheNamedStoreThenFromAllInRegistrationOrder) {
  load({"AlphaStore", "BetaStore", "FxStore", "SoundsStore"});
  ASSERT_EQ(ready, 1);
  auto& m = Manager::instance();
  // All cells of a fixture page have one colour, so pixel (1, 1) identifies the store whichever
  // cell is returned. An empty list gives 0, which equals neither RED nor BLUE, so a miss fails
  // the comparison instead of indexing an empty vector.
  auto colour = [](const std::vector<rt::TexturePtr>& list) {
    return list.empty() ? 0u : list[0]->source()->pixels()->getPixel32(1, 1);
  };

  // A prefix in two stores: the first registered without a store name, the named one otherwise.
  EXPECT_EQ(colour(m.getTextures("", "Shared")), RED);
  EXPECT_EQ(colour(m.getTextures("beta", "Shared")), BLUE);
  EXPECT_EQ(m.getTextures("beta", "Shared").size(), 2u);
  // A miss in the named store falls back to all stores.
  EXPECT_EQ(colour(m.getTextures("beta", "OnlyAlpha")), RED);
  // A sequence on two pages is answered with its part on the first page.
  EXPECT_EQ(m.getTextures("alpha", "Split").size(), 1u);
  // Names are compared exactly.
  EXPECT_TRUE(m.getTextures("", "shared").empty());
  EXPECT_TRUE(r.logged("system Warning: ZuvoTandrilGameFrameworkDepositaryManager.getTextures('shared') Textures is "
                       "not exist, traing restore from embed objects...."));

  // A store name never registered.
  EXPECT_THROW(m.getTextures("depositary_nowhere", "Shared"), std::invalid_argument);
  // An unknown store name is handled differently by kind of lookup: sequences of textures or
  // bitmaps throw, atlases come back empty, a particle is null, and sounds and single textures are
  // still searched for in all stores.
  EXPECT_THROW(m.getBitmapDatas("depositary_nowhere", "Shared"), std::invalid_argument);
  EXPECT_TRUE(m.getAtlasses("depositary_nowhere").empty());
  EXPECT_EQ(m.getParticle("depositary_nowhere"), nullptr);
  EXPECT_NE(m.getMedia("depositary_nowhere", "Click"), nullptr);
  EXPECT_EQ(m.getTexture("depositary_nowhere", "OnlyBeta")->source()->pixels()->getPixel32(1, 1), BLUE);

  // Single textures, atlases, sounds and particles.
  EXPECT_EQ(m.getTexture("alpha", "Missing"), nullptr);
  EXPECT_TRUE(r.logged("system Warning: ZuvoTandrilGameFrameworkDepositaryManager.getTexture('Missing') Texture is "
                       "not exist"));
  EXPECT_EQ(m.getAtlasses("alpha").size(), 2u);
  EXPECT_EQ(m.getMedia("", "Silence"), nullptr);
  EXPECT_TRUE(
      r.logged("system Warning: ZuvoTandrilGameFrameworkDepositaryManager.getMedia('Silence') Media is not exist"));
  auto a = m.getMedia("sounds", "Click");
  auto b = m.getMedia("sounds", "Click");
  ASSERT_NE(a, nullptr);
  // Two requests give two sound objects over the same sample data, so they are distinct while the
  // data is held once.
  EXPECT_NE(a, b);
  EXPECT_EQ(a->data(), b->data());
  EXPECT_EQ(a->lengthMs(), 120);
  EXPECT_NE(m.getParticle("fx"), nullptr);
  EXPECT_EQ(m.getParticle("food"), nullptr);

  // Trees: every atlas store in registration order, a dotted prefix dropped, exact names.
  auto tree = m.getVirtualDisplayObjectByName("game.levels.Level22Clip");
  ASSERT_NE(tree, nullptr);
  // Both atlas stores describe Level22Clip; "i" is AlphaStore's version, which wins because it was
  // added first. AssetFormGame exists only in BetaStore, so the search must go on past a store
  // without the name.
  EXPECT_EQ(tree->name(), "i");
  EXPECT_NE(m.getVirtualDisplayObjectByName("AssetFormGame"), nullptr);
  EXPECT_EQ(m.getVirtualDisplayObjectByName("level22clip"), nullptr);
}

TEST_F(ManagerTest, ASequenceNoStoreHasIsDrawnFromTheSymbolOfThatName) {
  auto page = std::make_shared<rt::BitmapData>(8, 8, true, RED);
  auto atlas = std::make_shared<rt::TextureAtlas>(rt::Texture::fromBitmapData(page));
  atlas->addRegion("up", {0, 0, 8, 8});
  // This replaces the empty library from SetUp. No atlas page has a cell starting with
  // "AssetSpinner", so the one texture can only come from drawing the symbol's single 8 x 8 frame.
  SymbolLibrary::setEmbedded(symbolLibrary(
      R"({"AssetSpinner": {"kind": "clip", "frames": [{"texture": "up", "x": 0, "y": 0}], "children": []}})", atlas));
  load({"AlphaStore"});
  auto textures = Manager::instance().getTextures("", "AssetSpinner");
  ASSERT_EQ(textures.size(), 1u);
  EXPECT_EQ(textures[0]->width(), 8);
  EXPECT_TRUE(r.logged("system Ok!"));
  EXPECT_TRUE(Manager::instance().getTextures("alpha", "AssetNothing").empty());
}

TEST_F(ManagerTest, AClassAddedAfterReadySchedulesANewPass) {
  load({"FxStore"});
  ASSERT_EQ(ready, 1);
  // The listeners from load() are still attached, so the second pass raises the same counter from
  // 1 to 2. The loop stops after five frames at most, so a pass that never ends fails the test
  // instead of hanging it.
  Manager::instance().add("BetaStore");
  for (int i = 0; i < 5 && ready < 2; ++i) r.frames(1);
  EXPECT_EQ(ready, 2);
  EXPECT_EQ(Manager::instance().getAtlasses("beta").size(), 1u);
}

}  // namespace
