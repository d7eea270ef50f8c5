/*
 * Builds atlases from XML text and from files on disk, then checks which regions come out and what
 * is logged about the rest. Damage is handled at three levels: unusable XML leaves an empty atlas
 * with ok() false, a faulty entry is dropped or clipped while its neighbours survive, and a
 * missing or refused page makes fromFiles() return null. Coordinates in the XML are page pixels,
 * whereas textures report points, that is pixels divided by the texture scale. The log is shared,
 * so tests that expect a line turn capturing on first, and those with several cases clear it
 * between them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TestTextures.h"
#include "runtime/core/Log.h"
#include "runtime/display/TextureAtlas.h"
#include "support/TempFolder.h"

namespace rt {
namespace {

std::vector<std::string> names(const TextureAtlas& atlas, const std::string& prefix) { return atlas.getNames(prefix); }

TEST(TextureAtlas, PrefixQueriesSortWithoutRegardToCaseAndKeepCaseVariantsTogether) {
  // The entries are listed out of order on purpose. A plain byte order would put "AssetStarB0001"
  // before "AssetStara0001", as capitals come first; ignoring case brings the A and a variants
  // together ahead of both B entries. "OtherAssetStar" has the prefix in the wrong place and
  // "assetstarLower" in the wrong case, so neither is returned.
  auto page = testing::solidTexture(256, 256);
  TextureAtlas atlas(page, R"(<TextureAtlas imagePath="p.png">
    <SubTexture name="AssetStarb0002" x="0" y="0" width="8" height="8"/>
    <SubTexture name="AssetStarA0001" x="8" y="0" width="8" height="8"/>
    <SubTexture name="AssetStara0001" x="16" y="0" width="8" height="8"/>
    <SubTexture name="AssetStarB0001" x="24" y="0" width="8" height="8"/>
    <SubTexture name="AssetStar0010" x="32" y="0" width="8" height="8"/>
    <SubTexture name="AssetStar0002" x="40" y="0" width="8" height="8"/>
    <SubTexture name="OtherAssetStar" x="48" y="0" width="8" height="8"/>
    <SubTexture name="assetstarLower" x="56" y="0" width="8" height="8"/>
  </TextureAtlas>)");
  ASSERT_TRUE(atlas.ok());
  EXPECT_EQ(atlas.imagePath(), "p.png");
  // A prefix matches exactly; the order ignores case ('_' and digits sort before letters).
  EXPECT_EQ(names(atlas, "AssetStar"), (std::vector<std::string>{"AssetStar0002", "AssetStar0010", "AssetStarA0001",
                                                                 "AssetStara0001", "AssetStarB0001", "AssetStarb0002"}));
  EXPECT_EQ(atlas.getTextures("AssetStar").size(), 6u);
  // A prefix without matches gives an empty list, not an error.
  EXPECT_TRUE(atlas.getTextures("Missing").empty());
  EXPECT_EQ(atlas.getTexture("assetstarLower")->region().x, 56);
  // Lookup of a single name is exact as well: ignoring case applies to the sorting alone.
  EXPECT_EQ(atlas.getTexture("AssetStarLower"), nullptr);
}

TEST(TextureAtlas, FramesPlaceTrimmedRegionsAndTheTextureScaleDividesPixels) {
  // With scale 2 the page of 200 x 200 pixels measures 100 x 100 points.
  auto page = Texture::fromBitmapData(std::make_shared<BitmapData>(200, 200), 2);
  TextureAtlas atlas(page, R"(<TextureAtlas imagePath="p.png">
    <SubTexture name="trimmed" x="20" y="40" width="60" height="30" frameX="-10" frameY="-4" frameWidth="100" frameHeight="50"/>
    <SubTexture name="plain" x="100" y="0" width="50" height="50" frameX="0" frameY="0" frameWidth="0" frameHeight="0"/>
  </TextureAtlas>)");
  auto t = atlas.getTexture("trimmed");
  ASSERT_NE(t, nullptr);
  EXPECT_DOUBLE_EQ(t->width(), 50);  // the frame, in points
  EXPECT_DOUBLE_EQ(t->height(), 25);
  // The region in points is half of the XML's 20, 40, 60, 30, while pixelRegion() keeps the
  // numbers as written.
  EXPECT_EQ(t->region(), (Rectangle{10, 20, 30, 15}));
  EXPECT_EQ(t->pixelRegion(), (Rectangle{20, 40, 60, 30}));
  ASSERT_TRUE(t->frame().has_value());
  // The frame is relative to the region, so a negative origin moves the picture inwards: it starts
  // 5 points from the left and 2 from the top of a 50 x 25 area and fills 30 x 15 of it. The rest
  // is the trimmed empty border.
  EXPECT_EQ(*t->frame(), (Rectangle{-5, -2, 50, 25}));
  auto plain = atlas.getTexture("plain");
  EXPECT_FALSE(plain->frame().has_value());  // a zero-sized frame is no frame
  // Without a frame the size comes from the region: 50 pixels at scale 2 are 25 points.
  EXPECT_DOUBLE_EQ(plain->width(), 25);
}

TEST(TextureAtlas, MalformedDescriptionsLeaveAnEmptyAtlasAndSayWhy) {
  Log::instance().setCapture(true);
  const char* bad[] = {
      "<TextureAtlas><SubTexture name=\"a\"",  // cut off
      "<Atlas/>",
  };
  // The first text is not well-formed, the second is but has the wrong root element. Both
  // constructors still return an object that can be asked for its size.
  for (const char* xml : bad) {
    TextureAtlas atlas(testing::solidTexture(4, 4), xml);
    EXPECT_FALSE(atlas.ok()) << xml;
    EXPECT_EQ(atlas.size(), 0u) << xml;
  }
  EXPECT_TRUE(Log::instance().contains("texture atlas"));
}

TEST(TextureAtlas, ReadsItsXmlAndThePageBesideIt) {
  namespace fs = std::filesystem;
  testsupport::TempFolder folder;
  const fs::path& dir = folder.path();
  BitmapData page(32, 16, true, 0);
  // Only the right half is green and the left stays transparent, so a region or page read from the
  // wrong place would show.
  page.fillRect({16, 0, 16, 16}, 0xFF00FF00);
  ASSERT_TRUE(page.savePng((dir / "page.png").string()));
  std::ofstream(dir / "page.xml") << R"(<TextureAtlas imagePath="page.png">
    <SubTexture name="Green" x="16" y="0" width="16" height="16"/></TextureAtlas>)";
  // The page is named without a folder and is looked up next to the XML, not in the working
  // directory.
  auto atlas = TextureAtlas::fromFiles((dir / "page.xml").string(), 2);
  ASSERT_NE(atlas, nullptr);
  auto green = atlas->getTexture("Green");
  ASSERT_NE(green, nullptr);
  EXPECT_DOUBLE_EQ(green->width(), 8);  // scale 2: page pixels are half-size points
  // The source is addressed in page pixels whatever the scale is: x 20 lies within the green half,
  // which runs from 16 to 31.
  EXPECT_EQ(atlas->texture()->source()->pixels()->getPixel32(20, 4), 0xFF00FF00u);
  // A missing description gives null, unlike malformed text handed to the constructor, which
  // leaves an empty atlas.
  EXPECT_EQ(TextureAtlas::fromFiles((dir / "none.xml").string()), nullptr);
}

TEST(TextureAtlas, AnImagePathLeavingTheAtlasFolderIsRefused) {
  namespace fs = std::filesystem;
  fs::path root = fs::path(::testing::TempDir()) / "atlas_escape";
  fs::create_directories(root / "data");
  BitmapData page(4, 4, true, 0xFF00FF00);
  // A readable picture one level above the atlas folder: "../outside.png" would load if the path
  // were followed, so null can't be put down to a missing file.
  ASSERT_TRUE(page.savePng((root / "outside.png").string()));
  ASSERT_TRUE(page.savePng((root / "data" / "inside.png").string()));
  Log::instance().setCapture(true);
  // Covers a step up to a real file, a path made of steps up only, an absolute path and no path at
  // all.
  for (const char* image : {"../outside.png", "../../..", "/etc/passwd", ""}) {
    Log::instance().clearCaptured();
    std::ofstream(root / "data" / "page.xml") << "<TextureAtlas imagePath=\"" << image
                                              << "\"><SubTexture name=\"A\" x=\"0\" y=\"0\" width=\"4\" "
                                                 "height=\"4\"/></TextureAtlas>";
    EXPECT_EQ(TextureAtlas::fromFiles((root / "data" / "page.xml").string()), nullptr) << image;
    // The refusal has its own wording, which tells it apart from a page that could not be read.
    EXPECT_TRUE(Log::instance().contains("the image path '" + std::string(image) + "' is refused")) << image;
  }
  // "./" stays in the folder and is accepted. The atlas has no entries, which is not a failure:
  // the result is an object, not null.
  std::ofstream(root / "data" / "page.xml") << R"(<TextureAtlas imagePath="./inside.png"/>)";
  EXPECT_NE(TextureAtlas::fromFiles((root / "data" / "page.xml").string()), nullptr);
  fs::remove_all(root);
}

}  // namespace
}  // namespace rt

namespace rt {
namespace {

TEST(TextureAtlas, AnEntryWithoutNameOrSizeIsDroppedAloneWithTheFileName) {
  Log::instance().setCapture(true);
  // Built from text, so there is no file name to report; the log names the atlas by its imagePath
  // instead.
  TextureAtlas atlas(testing::solidTexture(16, 16), R"(<TextureAtlas imagePath="page3.png">
    <SubTexture name="PlayBtn0001" x="0" y="0" width="8" height="8"/>
    <SubTexture name="NoWidth" x="0" y="0" height="8"/>
    <SubTexture x="0" y="0" width="1" height="1"/>
    <SubTexture name="PlayBtn0002" x="8" y="0" width="8" height="8"/></TextureAtlas>)");
  EXPECT_TRUE(atlas.ok());
  // The empty prefix matches every name, which makes it a way to list what has been kept.
  EXPECT_EQ(atlas.getNames(""), (std::vector<std::string>{"PlayBtn0001", "PlayBtn0002"}));
  EXPECT_TRUE(Log::instance().contains(
      "Error: texture atlas page3.png: SubTexture 'NoWidth' without name, width or height; dropped"));
  // An entry without a name is reported with empty quotes.
  EXPECT_TRUE(
      Log::instance().contains("Error: texture atlas page3.png: SubTexture '' without name, width or height; dropped"));
}

TEST(TextureAtlas, RegionsAreKeptToTheirPageAndBadSizesDropOnlyTheirEntry) {
  // The page is 64 x 32. A region is cut down to the part that overlaps it: from x 48, y 16 a size
  // of 20000 x 20000 leaves 64 - 48 = 16 by 32 - 16 = 16. A start of -8 with width 16 ends at 8,
  // so 0 to 8 remains. At x 100 nothing overlaps and the entry goes. An infinite position is
  // reported with the same words as a bad size.
  auto page = testing::solidTexture(64, 32);
  struct Case {
    const char* attributes;
    bool kept;
    Rectangle region;  // when kept
    const char* line;  // empty: none
  } cases[] = {
      {R"(x="0" y="0" width="64" height="32")", true, {0, 0, 64, 32}, ""},
      {R"(x="48" y="16" width="20000" height="20000")", true, {48, 16, 16, 16}, "'R' reaches outside its page; clipped"},
      {R"(x="0" y="0" width="1e9" height="8")", true, {0, 0, 64, 8}, "'R' reaches outside its page; clipped"},
      {R"(x="-8" y="0" width="16" height="8")", true, {0, 0, 8, 8}, "'R' reaches outside its page; clipped"},
      {R"(x="100" y="0" width="8" height="8")", false, {}, "'R' lies outside its page; dropped"},
      {R"(x="0" y="0" width="-4" height="8")", false, {}, "'R' has a negative or not-a-number size; dropped"},
      {R"(x="0" y="0" width="nan" height="8")", false, {}, "'R' has a negative or not-a-number size; dropped"},
      {R"(x="inf" y="0" width="4" height="8")", false, {}, "'R' has a negative or not-a-number size; dropped"},
  };
  Log::instance().setCapture(true);
  for (const auto& c : cases) {
    Log::instance().clearCaptured();
    // The second entry is valid in every case and has to survive whatever happens to the first.
    TextureAtlas atlas(page, std::string(R"(<TextureAtlas imagePath="p.png"><SubTexture name="R" )") + c.attributes +
                                 R"(/><SubTexture name="Ok" x="0" y="0" width="4" height="4"/></TextureAtlas>)");
    EXPECT_TRUE(atlas.ok()) << c.attributes;
    EXPECT_NE(atlas.getTexture("Ok"), nullptr) << c.attributes;
    auto r = atlas.getTexture("R");
    // Stops the whole test on a mismatch, so the region is compared only for an entry that was
    // meant to be kept.
    ASSERT_EQ(r != nullptr, c.kept) << c.attributes;
    if (r) {
      EXPECT_EQ(r->region().x, c.region.x) << c.attributes;
      EXPECT_EQ(r->region().y, c.region.y) << c.attributes;
      EXPECT_EQ(r->region().width, c.region.width) << c.attributes;
      EXPECT_EQ(r->region().height, c.region.height) << c.attributes;
    }
    // An entry that fits must not be reported at all; covering the page exactly, as in the first
    // case, does not count as reaching outside.
    if (*c.line)
      EXPECT_TRUE(Log::instance().contains(c.line)) << c.attributes;
    else
      EXPECT_FALSE(Log::instance().contains("texture atlas")) << c.attributes;
  }
}

}  // namespace
}  // namespace rt
