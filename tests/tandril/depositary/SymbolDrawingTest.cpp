/*
 * Checks how symbols from the embedded library become bitmaps, textures and display objects. The
 * fixture's store has no atlas pages, so its answers come from the symbols in kSymbols, whose
 * pictures are cut from the page built by cells(). Drawing follows the hint's rectangle if there
 * is one and otherwise trims to visible pixels. Distinct cell colours show which frame was drawn.
 */
#include "tandril/depositary/SymbolDrawing.h"

#include <gtest/gtest.h>

#include "runtime/display/Button.h"
#include "tandril/depositary/DepositaryFixtures.h"
#include "tandril/depositary/SymbolClip.h"

namespace {

using namespace depositarytest;

constexpr std::uint32_t RED = 0xFFFF0000, BLUE = 0xFF0000FF, GREEN = 0xFF00FF00;

// Cells "red", "blue", "green" (16 x 16) and "framed": the red cell inside a 24 x 24 frame at (4, 4).
rt::TextureAtlasPtr cells() {
  auto page = std::make_shared<rt::BitmapData>(48, 16, true, 0);
  page->fillRect({0, 0, 16, 16}, RED);
  page->fillRect({16, 0, 16, 16}, BLUE);
  page->fillRect({32, 0, 16, 16}, GREEN);
  auto atlas = std::make_shared<rt::TextureAtlas>(rt::Texture::fromBitmapData(page));
  atlas->addRegion("red", {0, 0, 16, 16});
  atlas->addRegion("blue", {16, 0, 16, 16});
  atlas->addRegion("green", {32, 0, 16, 16});
  // The negative frame origin puts the 16 x 16 cell at (4, 4) of a 24 x 24 picture, leaving a
  // transparent border of 4 pixels on each side for the trimming test.
  atlas->addRegion("framed", {0, 0, 16, 16}, rt::Rectangle{-4, -4, 24, 24});
  return atlas;
}

// Offsets within a frame and positions of a node are separate: "btn" stands at (20, 30) while its
// pictures are shifted by a further (2, 3).
const char* kSymbols = R"({
  "Hinted": {"kind": "clip", "frames": [{"texture": "red", "x": 0, "y": 0}], "children": [
    {"name": "hint", "kind": "hint", "x": -4, "y": -2, "width": 30, "height": 20, "frames": [], "children": []}]},
  "Framed": {"kind": "clip", "frames": [{"texture": "framed", "x": 0, "y": 0}], "children": []},
  "Btn": {"kind": "button", "frames": [{"texture": "red", "x": 0, "y": 0}, {"texture": "blue", "x": 0, "y": 0}],
          "children": []},
  "Anim": {"kind": "clip", "frames": [{"texture": "red", "x": 0, "y": 0}, {"texture": "blue", "x": 0, "y": 0},
                                      {"texture": "green", "x": 0, "y": 0}], "children": []},
  "Icon": {"kind": "bitmap", "frames": [{"texture": "blue", "x": 0, "y": 0}], "children": []},
  "Panel": {"kind": "clip", "frames": [{"texture": "green", "x": 0, "y": 0}], "children": [
    {"name": "btn", "kind": "button", "x": 20, "y": 30, "frames": [{"texture": "red", "x": 2, "y": 3},
     {"texture": "blue", "x": 2, "y": 3}], "children": [
       {"name": "hint", "kind": "hint", "x": 4, "y": 5, "width": 5, "height": 5, "frames": [], "children": []}]}]}
})";

class SymbolDrawing : public ::testing::Test {
 protected:
  // The store member already exists when the library is set here, so it must look symbols up at
  // the time of a request and not when it is built.
  void SetUp() override { SymbolLibrary::setEmbedded(symbolLibrary(kSymbols, cells())); }
  StoreRuntime r;
  // The name "fixture" appears in the store's log lines, which the tests compare word for word.
  FixtureAtlasStore store{"fixture", std::vector<FixturePage>{}};
};

TEST_F(SymbolDrawing, AHintedSymbolIsDrawnOverExactlyItsHintAndNotTrimmed) {
  auto bitmaps = store.getBitmapDatas("Hinted");
  ASSERT_EQ(bitmaps.size(), 1u);
  const rt::BitmapData& b = *bitmaps[0];
  // The hint runs from (-4, -2) and measures 30 x 20, so the bitmap has that size and the red cell
  // covers x 4 to 19 and y 2 to 17. Trimming would have left 16 x 16.
  EXPECT_EQ(b.width(), 30);
  EXPECT_EQ(b.height(), 20);
  EXPECT_EQ(b.getPixel32(4, 2), RED);  // the picture's corner, shifted by minus the hint's origin
  EXPECT_EQ(b.getPixel32(19, 17), RED);
  EXPECT_EQ(b.getPixel32(0, 0) >> 24, 0u);  // transparent where the drawing does not reach
  EXPECT_EQ(b.getPixel32(29, 19) >> 24, 0u);
}

TEST_F(SymbolDrawing, ASymbolWithoutHintIsTrimmedToItsVisiblePixels) {
  auto bitmaps = store.getBitmapDatas("Framed");
  ASSERT_EQ(bitmaps.size(), 1u);
  // The 24 x 24 framed picture loses its transparent border, so red starts at (0, 0) and ends at
  // (15, 15).
  EXPECT_EQ(bitmaps[0]->width(), 16);
  EXPECT_EQ(bitmaps[0]->height(), 16);
  EXPECT_EQ(bitmaps[0]->getPixel32(0, 0), RED);
  EXPECT_EQ(bitmaps[0]->getPixel32(15, 15), RED);
}

TEST_F(SymbolDrawing, ButtonsGiveUpThenDownAndClipsOnePicturePerFrame) {
  struct Case {
    const char* symbol;
    std::vector<std::uint32_t> colours;
  };
  // Button pictures come in the order up, down; clip pictures follow the frame order. The last
  // case shows that a dotted prefix is dropped before the symbol is looked up.
  for (const Case& c : {Case{"Btn", {RED, BLUE}}, Case{"Anim", {RED, BLUE, GREEN}}, Case{"pkg.sub.Anim", {RED, BLUE, GREEN}}}) {
    auto textures = store.getTexturesByDisplayObject(c.symbol);
    ASSERT_EQ(textures.size(), c.colours.size()) << c.symbol;
    for (std::size_t i = 0; i < textures.size(); ++i)
      EXPECT_EQ(textures[i]->source()->pixels()->getPixel32(8, 8), c.colours[i]) << c.symbol << " " << i;
  }
  EXPECT_TRUE(store.getTexturesByDisplayObject("Nothing").empty());
  EXPECT_TRUE(r.logged("system fixture Error: GameFormAsset 'Nothing' class is not exist in embed depositary. Check "
                       "Linkage Name In Library no symbol of that name"));
}

TEST_F(SymbolDrawing, InstancesCarryTheirNamedChildrenInPlace) {
  auto panel = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(store.getDisplayObjectByName("Panel"));
  ASSERT_NE(panel, nullptr);
  auto btn = std::dynamic_pointer_cast<rt::Button>(panel->getChildByName("btn"));
  ASSERT_NE(btn, nullptr);
  // The button's picture lies at its node's position plus the picture's offset.
  rt::Rectangle bounds = btn->getBounds(panel.get());
  // 20 + 2 and 30 + 3. The hint inside the button covers 24 to 29 by 35 to 40, within the picture,
  // so it could not widen these bounds.
  EXPECT_EQ(bounds.x, 22);
  EXPECT_EQ(bounds.y, 33);
  auto hint = btn->getChildByName("hint");
  ASSERT_NE(hint, nullptr);
  EXPECT_FALSE(hint->visible());
  // Children stand in the node's coordinates, whatever the picture's offset.
  EXPECT_EQ(hint->getBounds(panel.get()), (rt::Rectangle{24, 35, 5, 5}));
  // Each request gives a new instance.
  EXPECT_NE(store.getDisplayObjectByName("Panel"), panel);
  // "Icon" is a bitmap symbol, and those are not given out as display objects; the reverse holds
  // in getBitmapDataByName, which refuses the clip "Anim".
  EXPECT_EQ(store.getDisplayObjectByName("Icon"), nullptr);
}

TEST_F(SymbolDrawing, BitmapSymbolsAreMadeByName) {
  auto icon = store.getBitmapDataByName("Icon");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->width(), 16);
  EXPECT_EQ(icon->getPixel32(3, 3), BLUE);
  EXPECT_EQ(store.getBitmapDataByName("Anim"), nullptr);
  EXPECT_TRUE(r.logged(
      "system fixture Error: GameFormAsset 'Anim' class is not exist. Check Linkage Name In Library no bitmap symbol "
      "of that name"));
}

TEST_F(SymbolDrawing, AnInstanceTextureIsDrawnOnceAndAnsweredFromTheCache) {
  // This call has to come first: it draws the symbol and stores the texture. The later lookups
  // must return the same pointer, and getTexture and getTextures find it under the symbol's name
  // although the store has no atlas page.
  auto first = store.getTextureByInstanceName("Framed");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(store.getTextureByInstanceName("Framed"), first);
  EXPECT_EQ(store.getTexture("Framed"), first);
  EXPECT_EQ(store.getTextures("Framed"), std::vector<rt::TexturePtr>{first});
}

TEST(SymbolDrawingEdges, AnObjectWithNothingVisibleGivesOneTransparentPixel) {
  rt::Sprite empty;
  // A sprite without children has no visible area to measure; the result is still a usable 1 x 1
  // bitmap, so callers need not handle null or a zero size.
  auto bitmap = tandril::depositary::drawDisplayObject(empty);
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(bitmap->width(), 1);
  EXPECT_EQ(bitmap->getPixel32(0, 0) >> 24, 0u);
}

}  // namespace
