#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>

#include "DemoScene.h"
#include "runtime/display/BitmapData.h"

namespace rt {
namespace {

const std::string kGolden = std::string(POGGLEWOOD_FIXTURES) + "/display/demo_scene.png";
// Where a frame that does not match is left for a look (the build folder, not a temporary one).
const std::string kActual = std::string(POGGLEWOOD_BIN_DIR) + "/demo_scene_actual.png";

// The renderer is deterministic: a pixel may differ from the golden image by rounding alone.
constexpr int kTolerance = 2;

struct Difference {
  long pixels = 0;  // pixels with a channel off by more than kTolerance
  int largest = 0;  // the largest difference of any channel
};

Difference compare(const BitmapData& a, const BitmapData& b) {
  Difference d;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      std::uint32_t p = a.getPixel32(x, y), q = b.getPixel32(x, y);
      int worst = 0;
      for (int shift : {0, 8, 16, 24}) worst = std::max(worst, std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)));
      d.largest = std::max(d.largest, worst);
      if (worst > kTolerance) ++d.pixels;
    }
  return d;
}

std::shared_ptr<BitmapData> golden() {
  auto image = BitmapData::fromFile(kGolden);
  EXPECT_NE(image, nullptr) << "missing " << kGolden;
  return image;
}

TEST(GoldenScene, SoftwareRendererMatchesTheGoldenImage) {
  auto frame = testing::renderDemoScene();
  auto expected = golden();
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(expected, nullptr);
  ASSERT_EQ(expected->width(), frame->width());
  ASSERT_EQ(expected->height(), frame->height());
  Difference d = compare(*frame, *expected);
  if (d.pixels) frame->savePng(kActual);
  EXPECT_EQ(d.pixels, 0) << "largest difference " << d.largest << "; the frame is in " << kActual
                         << "; when the change is meant, rewrite the golden image with the update-golden target";
}

TEST(GoldenScene, TheSameFrameGivesTheSamePixels) {
  auto a = testing::renderDemoScene();
  auto b = testing::renderDemoScene();
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(compare(*a, *b).largest, 0);
}

// The faults the comparison is there for, each small.
TEST(GoldenScene, SmallFaultsDoNotMatch) {
  struct Fault {
    const char* name;
    std::function<void(testing::DemoScene&)> change;
  };
  const Fault faults[] = {
      {"the button one pixel to the right", [](testing::DemoScene& s) { s.button->setX(s.button->x() + 1); }},
      {"a wrong letter", [](testing::DemoScene& s) { s.text->setText("Привіт, Гандзю!\rЇжак їсть яблука"); }},
      {"the left image turned 1.1 degrees further",
       [](testing::DemoScene& s) { s.leftImage->setRotation(s.leftImage->rotation() + 1.1 * std::numbers::pi / 180); }},
      {"the button's label one size too small", [](testing::DemoScene& s) { s.button->setFontSize(29); }},
  };
  auto expected = golden();
  ASSERT_NE(expected, nullptr);
  for (const Fault& fault : faults) {
    auto frame = testing::renderDemoScene(fault.change);
    ASSERT_NE(frame, nullptr) << fault.name;
    EXPECT_GT(compare(*frame, *expected).pixels, 0) << fault.name;
  }
}

}  // namespace
}  // namespace rt
