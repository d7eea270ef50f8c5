/*
 * Pins down how an atlas store makes its pages, finds textures and layout trees in them, and
 * reports that it is ready. Pages held in memory exist as soon as the store is constructed, while
 * pages named by a path arrive over later frames; in both cases completion comes with a native
 * frame and not from the constructor. A path page that fails makes the store start over once from
 * its low-resolution list, and whatever still fails is left out. The path tests tell which file
 * was loaded by the colour of a single pixel.
 */
#include "tandril/depositary/ZuvoTandrilGameFrameworkAbstractAtlasDepositary.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "AddonsDepositary.h"
#include "tandril/depositary/AssetScale.h"
#include "tandril/depositary/DepositaryFixtures.h"

namespace {

using namespace depositarytest;

// Textures carry no name here, so each is traced back by its region and picture source. A texture
// from another page adds nothing, which makes the result shorter and the comparison fail. Two
// names over the same region would both be listed, so the page's regions have to differ.
std::vector<std::string> names(const std::vector<rt::TexturePtr>& textures, const rt::TextureAtlasPtr& atlas) {
  std::vector<std::string> out;
  for (auto& t : textures)
    for (auto& n : atlas->getNames())
      if (atlas->getTexture(n)->region() == t->region() && t->source() == atlas->texture()->source())
        out.push_back(n);
  return out;
}

TEST(AtlasDepositary, EmbeddedPagesExistAtOnceAndTheStoreCompletesOneNativeFrameLater) {
  StoreRuntime r;
  FixtureAtlasStore store("fixture", {fixturePage({"A0001"}), fixturePage({"B0001"}), fixturePage({"C0001"})});
  int completes = 0;
  // Adding the listener after construction is early enough, because the event waits for the next
  // native frame.
  store.addEventListener("complete", [&](rt::Event&) { ++completes; });
  EXPECT_EQ(store.getAtlases().size(), 3u);
  EXPECT_FALSE(store.completed());
  rt::Runtime::instance().setGpuRunning(false);  // native frames run without the renderer
  r.frames(1);
  EXPECT_TRUE(store.completed());
  r.frames(3);
  // Three more frames have passed since completion, so this shows that the event is not sent
  // again.
  EXPECT_EQ(completes, 1);
  EXPECT_TRUE(r.logged("system ZuvoTandrilGameFrameworkAbstractAtlasDepositary fixture"));
}

TEST(AtlasDepositary, ASequenceIsTakenFromTheFirstPageThatHasItInCaseInsensitiveOrder) {
  StoreRuntime r;
  // The first page has three names starting with "Seq" in some case of the later letters, plus
  // "seq0001", whose small first letter rules it out. "Seq0003" on the second page is not joined
  // to them, since the search stops at the first page with a match.
  FixtureAtlasStore store("fixture", {fixturePage({"SeqB0001", "SeqA0002", "Seqa0001", "seq0001", "Other"}),
                                      fixturePage({"Seq0003", "Tail0001"})});
  const auto& page0 = store.getAtlases()[0];
  // Names that differ only in case sort side by side; the prefix itself is matched exactly;
  // a prefix also takes the textures of a symbol whose name extends it.
  EXPECT_EQ(names(store.getTextures("Seq"), page0), (std::vector<std::string>{"Seqa0001", "SeqA0002", "SeqB0001"}));
  EXPECT_EQ(names(store.getTextures("Tail"), store.getAtlases()[1]), (std::vector<std::string>{"Tail0001"}));
  EXPECT_TRUE(store.getTextures("Missing").empty());
  // A lookup by exact name does go on to the second page.
  EXPECT_NE(store.getTexture("Seq0003"), nullptr);
  EXPECT_EQ(store.getTexture("Seq"), nullptr);  // a single texture needs its exact name
}

TEST(AtlasDepositary, APageThatCannotBeMadeIsSkippedAndTheStoreStillCompletes) {
  StoreRuntime r;
  FixturePage good = fixturePage({"Good0001"});
  // Two different failures: this page has a readable description but no picture, the next one a
  // picture but no readable description. Both stand before the good page, so a store that stopped
  // at the first failure would end up without "Good0001".
  FixturePage noImage{AtlasDescription::embedded("<TextureAtlas/>"), AtlasPage::embedded(nullptr)};
  FixturePage badXml = fixturePage({"Bad0001"});
  badXml.description = AtlasDescription::embedded("not xml");
  FixtureAtlasStore store("fixture", {noImage, badXml, good});
  ASSERT_EQ(store.getAtlases().size(), 1u);
  EXPECT_NE(store.getTexture("Good0001"), nullptr);
  EXPECT_EQ(r.count("system 1 ZuvoTandrilGameFrameworkAbstractAtlasDepositary Error create textture fixture"), 2);
  r.frames(1);
  EXPECT_TRUE(store.completed());
}

TEST(AtlasDepositary, UnequalNumbersOfDescriptionsAndPagesAreReported) {
  StoreRuntime r;
  FixturePage page = fixturePage({"A0001"});
  // Two descriptions against one page: the pair that can be formed still becomes an atlas, and the
  // second description is left over.
  FixtureAtlasStore store("fixture", {page.description, page.description}, AtlasPages{{page.page}, std::nullopt});
  EXPECT_TRUE(r.logged("system Warrning. Depositary fixture  don't have equival amount of XML & PNG"));
  EXPECT_EQ(store.getAtlases().size(), 1u);
}

TEST(AtlasDepositary, ScalingAnAtlasDescription) {
  std::string xml =
      "<TextureAtlas><SubTexture name=\"a\" x=\"10\" y=\"20\" width=\"30\" height=\"40\" frameX=\"-2\" frameY=\"-4\" "
      "frameWidth=\"34\" frameHeight=\"48\"/><SubTexture name=\"b\" x=\"8\" width=\"6\" height=\"2\"/></TextureAtlas>";
  // At scale 1 the text comes back unchanged, character for character.
  EXPECT_EQ(scaleAtlasXml(xml, 1), xml);
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(scaleAtlasXml(xml, 0.5).c_str()));
  pugi::xml_node a = doc.child("TextureAtlas").find_child_by_attribute("name", "a");
  struct Case {
    const char* key;
    double value;
  };
  // Halves of whole numbers are exact as doubles, so they can be compared without a tolerance: 34
  // becomes 17, and the negative offset -2 becomes -1.
  for (Case c : {Case{"x", 5}, Case{"y", 10}, Case{"width", 15}, Case{"height", 20}, Case{"frameX", -1},
                 Case{"frameY", -2}, Case{"frameWidth", 17}, Case{"frameHeight", 24}})
    EXPECT_EQ(a.attribute(c.key).as_double(), c.value) << c.key;
  pugi::xml_node b = doc.child("TextureAtlas").find_child_by_attribute("name", "b");
  EXPECT_EQ(b.attribute("x").as_double(), 4);
  EXPECT_TRUE(b.attribute("y")) << "an absent number is written as 0";
  EXPECT_EQ(b.attribute("y").as_double(), 0);
  EXPECT_FALSE(b.attribute("frameWidth")) << "a frame of width 0 is no frame";
}

TEST(AtlasDepositary, TreesComeFromTheDictionaryByExactName) {
  StoreRuntime r;
  // The first entry is a sound tree with one child; the second has a string where a child record
  // belongs, so it is present but cannot be built.
  FixtureAtlasStore store("fixture", {}, dictionary(R"({"Level22Clip": {"t": 0, "n": "i1", "cl": "Level22Clip",
      "nf": 1, "pr": {}, "ch": [{"t": 0, "n": "a", "pr": {"className": "game.food.Apple"}, "ch": []}]},
      "Broken": {"t": 0, "ch": ["no record"]}})"));
  auto a = store.getVirtualDisplayObjectByName("Level22Clip");
  auto b = store.getVirtualDisplayObjectByName("Level22Clip");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  // Each call builds a tree of its own, so two users of one layout do not share nodes; the
  // children's parameters still compare equal.
  EXPECT_NE(a, b);
  EXPECT_EQ(a->childrens()[0]->params(), b->childrens()[0]->params());
  // Trees are matched with regard to case all through, unlike the ordering of texture sequences.
  EXPECT_EQ(store.getVirtualDisplayObjectByName("level22clip"), nullptr);
  EXPECT_EQ(store.getVirtualDisplayObjectByName("Broken"), nullptr);
  EXPECT_EQ(r.count("system fixture Error: the layout tree 'Broken' cannot be read"), 1);
}

TEST(AtlasDepositary, TheAddOnsStoreIsEmptyAndCompletesOneNativeFrameAfterItIsMade) {
  StoreRuntime r;
  // Set before the store is constructed, so that the store meets an empty library without a
  // picture.
  tandril::depositary::SymbolLibrary::setEmbedded(symbolLibrary("{}", nullptr));
  AddonsDepositary store;
  EXPECT_EQ(store.name(), "addon_atlas");
  EXPECT_TRUE(store.getAtlases().empty());
  // An empty prefix would match any name, so an empty result means that there are no textures at
  // all.
  EXPECT_TRUE(store.getTextures("").empty());
  EXPECT_TRUE(store.getTextures("Asset").empty());
  EXPECT_EQ(store.getVirtualDisplayObjectByName("AssetFormGame"), nullptr);
  EXPECT_FALSE(store.completed());
  r.frames(1);
  EXPECT_TRUE(store.completed());
}

// Pages by path: "page@.png" in the data folder, with "x2" and "x1" files.
class PathPages : public ::testing::Test {
 protected:
  // Returns nothing because ASSERT_TRUE needs a void function. A failed save ends this helper
  // only, not the test that called it.
  void writePage(const std::string& file, std::uint32_t colour, int size) {
    rt::BitmapData bitmap(size, size, true, colour);
    auto path = r.dataDir() / file;
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(bitmap.savePng(path.string()));
  }
  // The two picture files differ on purpose: "x2" is green and 32 wide, "x1" is blue and 16 wide.
  // The one description serves both, and its 32 by 32 cell fits the "x2" file.
  void SetUp() override {
    r.write("pages/page.xml",
            "<TextureAtlas imagePath=\"page@.png\"><SubTexture name=\"Cell0001\" x=\"0\" y=\"0\" width=\"32\" "
            "height=\"32\"/></TextureAtlas>");
    writePage("pages/pagex2.png", 0xFF00FF00, 32);
    writePage("pages/pagex1.png", 0xFF0000FF, 16);
  }
  StoreRuntime r;
};

TEST_F(PathPages, APathPageLoadsItsFullResolutionFileAndCompletesAfterIt) {
  FixtureAtlasStore store("paths", {AtlasDescription::file("pages/page.xml")},
                          AtlasPages{{AtlasPage::file("pages/page@.png")}, std::nullopt});
  // Unlike an embedded page, a page named by a path is not there yet when the constructor returns.
  EXPECT_TRUE(store.getAtlases().empty());
  // The limit keeps a store that does not complete from hanging the run; the check after the loop
  // fails instead.
  for (int i = 0; i < 6 && !store.completed(); ++i) r.frames(1);
  ASSERT_TRUE(store.completed());
  ASSERT_EQ(store.getAtlases().size(), 1u);
  auto cell = store.getTexture("Cell0001");
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->width(), 32);
  EXPECT_EQ(cell->source()->pixels()->getPixel32(0, 0), 0xFF00FF00u);
  EXPECT_FALSE(store.isRebuild());
}

TEST_F(PathPages, ADescriptionPathTheDataRuleRefusesIsNotOpenedRaw) {
  // The same well-formed description, named by an absolute path.
  std::string absolute = (r.dataDir() / "pages/page.xml").string();
  // Only the description's path is changed, and the page path is the one that loads in the test
  // before. A missing cell therefore comes from the refused description and not from the picture.
  FixtureAtlasStore store("paths", {AtlasDescription::file(absolute)},
                          AtlasPages{{AtlasPage::file("pages/page@.png")}, std::nullopt});
  for (int i = 0; i < 6 && !store.completed(); ++i) r.frames(1);
  EXPECT_EQ(store.getTexture("Cell0001"), nullptr);
}

TEST_F(PathPages, AFailingPathPageRebuildsOnceFromTheLowResolutionPages) {
  // The first list names a file that does not exist, so its failure sends the store to the second
  // list, which names the good page.
  FixtureAtlasStore store("paths", {AtlasDescription::file("pages/page.xml")},
                          AtlasPages{{AtlasPage::file("pages/missing@.png")}, std::vector{AtlasPage::file("pages/page@.png")}});
  for (int i = 0; i < 10 && !store.completed(); ++i) r.frames(1);
  ASSERT_TRUE(store.completed());
  EXPECT_TRUE(store.isRebuild());
  ASSERT_EQ(store.getAtlases().size(), 1u);
  // The full edition keeps the "x2" file also for the low-resolution list.
  EXPECT_EQ(store.getTexture("Cell0001")->source()->pixels()->getPixel32(0, 0), 0xFF00FF00u);
}

TEST_F(PathPages, TheRebuildReleasesEveryAtlasAndMakesTheEmbeddedPagesAgain) {
  FixturePage embedded = fixturePage({"E0001"}, 0xFF0000FFu);
  FixtureAtlasStore store("paths", {embedded.description, AtlasDescription::file("pages/page.xml")},
                          AtlasPages{{embedded.page, AtlasPage::file("pages/missing@.png")},
                                     std::vector{embedded.page, AtlasPage::file("pages/page@.png")}});
  ASSERT_EQ(store.getAtlases().size(), 1u);
  // Holding the old atlas keeps it readable after its release. It also keeps its address from
  // being used again, so the later comparison of pointers means something.
  auto before = store.getAtlases().front();
  for (int i = 0; i < 10 && !store.completed(); ++i) r.frames(1);
  ASSERT_TRUE(store.completed());
  ASSERT_TRUE(store.isRebuild());
  // The embedded page did not fail, yet it is released as well: the rebuild replaces all atlases,
  // not just the one that was missing.
  EXPECT_TRUE(before->texture()->disposed());
  ASSERT_EQ(store.getAtlases().size(), 2u);
  EXPECT_NE(store.getAtlases().front(), before);
  EXPECT_EQ(store.getTexture("E0001")->source()->pixels()->getPixel32(0, 0), 0xFF0000FFu);
  EXPECT_NE(store.getTexture("Cell0001"), nullptr);
}

TEST_F(PathPages, APageMissingAfterTheRebuildIsLeftOutAndTheStoreStillCompletes) {
  // There is no low-resolution list, but the missing page still sets off the rebuild. It is
  // missing again the second time, so of the two pages one atlas remains.
  FixtureAtlasStore store("paths", {AtlasDescription::file("pages/page.xml"), AtlasDescription::file("pages/page.xml")},
                          AtlasPages{{AtlasPage::file("pages/missing@.png"), AtlasPage::file("pages/page@.png")},
                                     std::nullopt});
  for (int i = 0; i < 12 && !store.completed(); ++i) r.frames(1);
  ASSERT_TRUE(store.completed());
  EXPECT_TRUE(store.isRebuild());
  EXPECT_EQ(store.getAtlases().size(), 1u);
}

// A page given as a symbol library: its bitmap symbol "img" is the page, at scale 1.
TEST_F(PathPages, ASymbolLibraryPageGivesItsBitmapSymbolAsThePicture) {
  // Red, unlike the green and blue page files, so the pixel check below proves that the picture
  // came through the library.
  writePage("pages/pictures.png", 0xFFFF0000, 32);
  r.write("pages/pictures.xml",
          "<TextureAtlas imagePath=\"pictures.png\"><SubTexture name=\"picture\" x=\"0\" y=\"0\" width=\"32\" "
          "height=\"32\"/></TextureAtlas>");
  // The page path "library@.json" leads to this "x2" file. The atlas named inside it is found
  // beside the library, in the same folder.
  r.write("pages/libraryx2.json",
          R"({"atlas": "pictures.xml", "symbols": {"img": {"kind": "bitmap", "frames": [{"texture": "picture"}]}}})");
  r.write("pages/emptyx2.json", R"({"atlas": "pictures.xml", "symbols": {}})");
  FixtureAtlasStore store("paths", {AtlasDescription::file("pages/page.xml")},
                          AtlasPages{{AtlasPage::file("pages/library@.json")}, std::nullopt});
  for (int i = 0; i < 6 && !store.completed(); ++i) r.frames(1);
  ASSERT_TRUE(store.completed());
  EXPECT_FALSE(store.isRebuild());
  auto cell = store.getTexture("Cell0001");
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->width(), 32);
  EXPECT_EQ(cell->source()->pixels()->getPixel32(0, 0), 0xFFFF0000u);

  // A library without the symbol fails as a missing page does: the low-resolution rebuild follows.
  FixtureAtlasStore empty("empty", {AtlasDescription::file("pages/page.xml")},
                          AtlasPages{{AtlasPage::file("pages/empty@.json")}, std::nullopt});
  for (int i = 0; i < 10 && !empty.completed(); ++i) r.frames(1);
  ASSERT_TRUE(empty.completed());
  EXPECT_TRUE(empty.isRebuild());
  // With no second list the rebuild meets the same library again, so the store completes without a
  // page to take the cell from.
  EXPECT_EQ(empty.getTexture("Cell0001"), nullptr);
}

TEST(AssetScale, AtSignsBecomeTheScaleSuffix) {
  StoreRuntime r;
  struct Case {
    const char* gameType;
    bool forceLow;
    const char* expected;
  };
  // Both signs in the path are replaced, the folder's and the file's. Asking for low resolution
  // has an effect only in the kids edition; the full edition gives "x2" either way.
  for (Case c : {Case{"game_full", false, "a/x2/bx2.png"}, Case{"game_full", true, "a/x2/bx2.png"},
                 Case{"game_kids", false, "a/x2/bx2.png"}, Case{"game_kids", true, "a/x1/bx1.png"}}) {
    // Set before each call, because the suffix depends on the edition held by the shared platform
    // layer.
    ZuvoTandrilGameFrameworkAddons::instance().game_type(c.gameType);
    EXPECT_EQ(tandril::depositary::getPathByScale("a/@/b@.png", c.forceLow), c.expected)
        << c.gameType << " " << c.forceLow;
  }
}

}  // namespace
