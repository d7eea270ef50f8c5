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
  EXPECT_TRUE(atlas.getTextures("Missing").empty());
  EXPECT_EQ(atlas.getTexture("assetstarLower")->region().x, 56);
  EXPECT_EQ(atlas.getTexture("AssetStarLower"), nullptr);
}

TEST(TextureAtlas, FramesPlaceTrimmedRegionsAndTheTextureScaleDividesPixels) {
  auto page = Texture::fromBitmapData(std::make_shared<BitmapData>(200, 200), 2);
  TextureAtlas atlas(page, R"(<TextureAtlas imagePath="p.png">
    <SubTexture name="trimmed" x="20" y="40" width="60" height="30" frameX="-10" frameY="-4" frameWidth="100" frameHeight="50"/>
    <SubTexture name="plain" x="100" y="0" width="50" height="50" frameX="0" frameY="0" frameWidth="0" frameHeight="0"/>
  </TextureAtlas>)");
  auto t = atlas.getTexture("trimmed");
  ASSERT_NE(t, nullptr);
  EXPECT_DOUBLE_EQ(t->width(), 50);  // the frame, in points
  EXPECT_DOUBLE_EQ(t->height(), 25);
  EXPECT_EQ(t->region(), (Rectangle{10, 20, 30, 15}));
  EXPECT_EQ(t->pixelRegion(), (Rectangle{20, 40, 60, 30}));
  ASSERT_TRUE(t->frame().has_value());
  EXPECT_EQ(*t->frame(), (Rectangle{-5, -2, 50, 25}));
  auto plain = atlas.getTexture("plain");
  EXPECT_FALSE(plain->frame().has_value());  // a zero-sized frame is no frame
  EXPECT_DOUBLE_EQ(plain->width(), 25);
}

TEST(TextureAtlas, MalformedDescriptionsLeaveAnEmptyAtlasAndSayWhy) {
  Log::instance().setCapture(true);
  const char* bad[] = {
      "<TextureAtlas><SubTexture name=\"a\"",  // cut off
      "<Atlas/>",
      "<TextureAtlas><SubTexture x=\"0\" y=\"0\" width=\"1\" height=\"1\"/></TextureAtlas>",
  };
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
  page.fillRect({16, 0, 16, 16}, 0xFF00FF00);
  ASSERT_TRUE(page.savePng((dir / "page.png").string()));
  std::ofstream(dir / "page.xml") << R"(<TextureAtlas imagePath="page.png">
    <SubTexture name="Green" x="16" y="0" width="16" height="16"/></TextureAtlas>)";
  auto atlas = TextureAtlas::fromFiles((dir / "page.xml").string(), 2);
  ASSERT_NE(atlas, nullptr);
  auto green = atlas->getTexture("Green");
  ASSERT_NE(green, nullptr);
  EXPECT_DOUBLE_EQ(green->width(), 8);  // scale 2: page pixels are half-size points
  EXPECT_EQ(atlas->texture()->source()->pixels()->getPixel32(20, 4), 0xFF00FF00u);
  EXPECT_EQ(TextureAtlas::fromFiles((dir / "none.xml").string()), nullptr);
}

}  // namespace
}  // namespace rt
