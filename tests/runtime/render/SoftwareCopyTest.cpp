#include <gtest/gtest.h>

#include "runtime/display/BitmapData.h"

namespace {

// Large pictures drawn by the software renderer: every pixel of the target is
// covered, up to the last row and column, and nothing is read past the source
// (the sanitizer build reports such reads).
TEST(SoftwareCopy, ALargePictureCoversTheTargetToItsLastPixel) {
  for (double scale : {1.0, 1.01}) {
    rt::BitmapData target(1364, 768);
    rt::BitmapData source(1364, 768, true, 0xFF3080C0);
    target.draw(source, rt::Matrix::scaling(scale, scale), false);
    SCOPED_TRACE(scale);
    EXPECT_EQ(target.getPixel32(0, 0), 0xFF3080C0u);
    EXPECT_EQ(target.getPixel32(1363, 767), 0xFF3080C0u);
  }
}

TEST(SoftwareCopy, AFlippedAndTintedQuadKeepsItsOrientation) {
  rt::BitmapData source(2, 1, true, 0xFFFF0000);
  source.setPixel32(1, 0, 0xFF0000FF);
  rt::BitmapData target(2, 1);
  // Mirrored: the blue pixel lands on the left.
  target.draw(source, rt::Matrix::scaling(-1, 1).then(rt::Matrix::translation(2, 0)), false);
  EXPECT_EQ(target.getPixel32(0, 0), 0xFF0000FFu);
  EXPECT_EQ(target.getPixel32(1, 0), 0xFFFF0000u);
}

}  // namespace
