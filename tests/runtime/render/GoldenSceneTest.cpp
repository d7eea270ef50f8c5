#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "DemoScene.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/BitmapData.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/SdlRenderBackend.h"

namespace rt {
namespace {

const std::string kGolden = std::string(POGGLEWOOD_FIXTURES) + "/display/demo_scene.png";

std::shared_ptr<BitmapData> renderDemo() {
  Runtime::reset();
  Renderer renderer(SdlRenderBackend::forSurface(1364, 768), 1364, 768);
  auto scene = testing::buildDemoScene(renderer.stage());
  renderer.start();
  return renderer.screenshot();
}

// Share of pixels whose channels differ by more than `tolerance`.
double differingShare(const BitmapData& a, const BitmapData& b, int tolerance) {
  long differing = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      std::uint32_t p = a.getPixel32(x, y), q = b.getPixel32(x, y);
      for (int shift : {0, 8, 16, 24})
        if (std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)) > tolerance) {
          ++differing;
          break;
        }
    }
  return double(differing) / (double(a.width()) * a.height());
}

TEST(GoldenScene, SoftwareRendererMatchesTheGoldenImage) {
  auto frame = renderDemo();
  ASSERT_NE(frame, nullptr);
  if (std::getenv("POGGLEWOOD_UPDATE_GOLDEN")) {
    ASSERT_TRUE(frame->savePng(kGolden));
  }
  auto golden = BitmapData::fromFile(kGolden);
  ASSERT_NE(golden, nullptr) << "missing " << kGolden;
  ASSERT_EQ(golden->width(), frame->width());
  ASSERT_EQ(golden->height(), frame->height());
  double share = differingShare(*frame, *golden, 8);
  if (share > 0.002) frame->savePng(::testing::TempDir() + "demo_scene_actual.png");
  EXPECT_LE(share, 0.002) << "written to " << ::testing::TempDir() << "demo_scene_actual.png";
}

TEST(GoldenScene, TheSameFrameGivesTheSamePixels) {
  auto a = renderDemo();
  auto b = renderDemo();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(differingShare(*a, *b, 0), 0.0);
}

TEST(GoldenScene, AGoldenThatDiffersIsCaught) {
  // The comparison sees a moved object: the scene with the button shifted.
  Runtime::reset();
  Renderer renderer(SdlRenderBackend::forSurface(1364, 768), 1364, 768);
  auto scene = testing::buildDemoScene(renderer.stage());
  scene.button->setX(scene.button->x() + 40);
  auto moved = renderer.screenshot();
  auto golden = BitmapData::fromFile(kGolden);
  ASSERT_NE(golden, nullptr);
  EXPECT_GT(differingShare(*moved, *golden, 8), 0.002);
}

}  // namespace
}  // namespace rt
