/*
 * Exercises a bitmap's pixels as 32-bit ARGB values: filling, reading, clipped copying, drawing
 * through a matrix and a trip through a PNG file. visibleBounds(), the smallest rectangle around
 * the pixels that are not fully transparent, shows where drawing landed.
 */
#include <gtest/gtest.h>

#include "runtime/display/BitmapData.h"
#include "runtime/display/Quad.h"
#include "support/TempFolder.h"

namespace rt {
namespace {

TEST(BitmapData, FillReadCopyAndVisibleBounds) {
  BitmapData bmp(20, 10);
  EXPECT_EQ(bmp.getPixel32(0, 0), 0x00FFFFFFu);  // transparent white
  EXPECT_EQ(bmp.getPixel32(-1, 3), 0u);
  EXPECT_TRUE(bmp.visibleBounds().isEmpty());
  bmp.fillRect({3, 2, 4, 5}, 0x80102030);
  // An alpha of 1 is enough to count as visible. The fill starts at (3, 2), so this pixel
  // stretches the bounds to 16 - 3 = 13 wide and 9 - 2 = 7 high.
  bmp.setPixel32(15, 8, 0x01000000);
  EXPECT_EQ(bmp.getPixel32(3, 2), 0x80102030u);
  EXPECT_EQ(bmp.visibleBounds(), (Rectangle{3, 2, 13, 7}));

  BitmapData copy(10, 10, true, 0);
  // Source (2, 2) lands on (8, 8), so (9, 9) takes source (3, 3), the first filled pixel.
  copy.copyPixels(bmp, {2, 2, 3, 3}, {8, 8});  // clipped at the edge
  EXPECT_EQ(copy.getPixel32(8, 8), 0x00FFFFFFu);
  EXPECT_EQ(copy.getPixel32(9, 9), 0x80102030u);

  BitmapData opaque(2, 2, false, 0x00123456);
  EXPECT_EQ(opaque.getPixel32(1, 1), 0xFF123456u);
}

TEST(BitmapData, DrawsBitmapsAndDisplayObjectsThroughAMatrix) {
  BitmapData src(4, 4, true, 0xFFFF0000);
  BitmapData dst(20, 20, true, 0);
  // The scale applies first: 4 by 4 becomes 8 by 8, then moves to (10, 5). The other order would
  // place it at (20, 10).
  dst.draw(src, Matrix::scaling(2, 2).then(Matrix::translation(10, 5)));
  EXPECT_EQ(dst.visibleBounds(), (Rectangle{10, 5, 8, 8}));
  EXPECT_EQ(dst.getPixel32(12, 7), 0xFFFF0000u);

  auto quad = std::make_shared<Quad>(5, 3, 0x00FF00);
  quad->setPosition(100, 100);  // the object's own place is not used
  BitmapData target(10, 10, true, 0);
  target.draw(*quad, Matrix::translation(2, 2));
  EXPECT_EQ(target.visibleBounds(), (Rectangle{2, 2, 5, 3}));
  EXPECT_EQ(target.getPixel32(3, 3), 0xFF00FF00u);
}

TEST(BitmapData, PngRoundTripAndUnreadableFiles) {
  BitmapData bmp(3, 2, true, 0);
  bmp.setPixel32(1, 1, 0xFF336699);
  testsupport::TempFolder folder;
  std::string path = folder / "bitmap_roundtrip.png";
  ASSERT_TRUE(bmp.savePng(path));
  auto back = BitmapData::fromFile(path);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->width(), 3);
  EXPECT_EQ(back->getPixel32(1, 1), 0xFF336699u);
  EXPECT_EQ(BitmapData::fromFile(folder / "missing.png"), nullptr);
}

}  // namespace
}  // namespace rt
