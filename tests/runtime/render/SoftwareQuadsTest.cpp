// Large, partly off-screen pictures drawn by the software renderer land where
// they belong: a stretched region of a big page, its two halves and its edges.
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/core/Runtime.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Image.h"
#include "runtime/display/Texture.h"

namespace rt {
namespace {

TEST(SoftwareQuads, AStretchedRegionOfABigPageIsDrawnWholeAndInPlace) {
  Runtime::reset();
  auto page = std::make_shared<BitmapData>(1791, 1520, true, 0xFF00FF00);
  page->fillRect({2, 2, 682, 560}, 0xFFFF0000);
  page->fillRect({684, 2, 682, 560}, 0xFF0000FF);
  auto texture = Texture::fromTexture(Texture::fromBitmapData(page), {2, 2, 1364, 560});
  Image picture(texture);

  BitmapData target(1364, 768, false, 0xFF000000);
  target.draw(picture, Matrix::scaling(1, 1.5).then(Matrix::translation(0, -200)));  // rows -200 to 640
  struct Probe {
    int x, y;
    std::uint32_t argb;
  };
  for (const Probe& p : {Probe{5, 5, 0xFFFF0000}, Probe{600, 630, 0xFFFF0000}, Probe{760, 5, 0xFF0000FF},
                         Probe{1358, 630, 0xFF0000FF}, Probe{5, 660, 0xFF000000}, Probe{1358, 760, 0xFF000000}})
    EXPECT_EQ(target.getPixel32(p.x, p.y), p.argb) << p.x << "," << p.y;
}

// A picture turned by a quarter either way: its left (red) half ends up below or
// right of its blue half, as the turn says; nothing is mirrored.
TEST(SoftwareQuads, APictureTurnedByAQuarterIsTurnedNotMirrored) {
  Runtime::reset();
  auto page = std::make_shared<BitmapData>(40, 20, true, 0xFF0000FF);
  page->fillRect({0, 0, 20, 20}, 0xFFFF0000);
  Image picture(Texture::fromBitmapData(page));
  struct Probe {
    int x, y;
    std::uint32_t argb;
  };
  struct Turn {
    double radians;
    Probe red, blue;
  };
  const double quarter = std::acos(-1.0) / 2;
  for (const Turn& t : {Turn{-quarter, {110, 90, 0xFFFF0000}, {110, 70, 0xFF0000FF}},
                        Turn{quarter, {90, 110, 0xFFFF0000}, {90, 130, 0xFF0000FF}}}) {
    BitmapData target(200, 200, false, 0xFF000000);
    target.draw(picture, Matrix::rotation(t.radians).then(Matrix::translation(100, 100)));
    for (const Probe& p : {t.red, t.blue})
      EXPECT_EQ(target.getPixel32(p.x, p.y), p.argb) << t.radians << ": " << p.x << "," << p.y;
  }
}

}  // namespace
}  // namespace rt
