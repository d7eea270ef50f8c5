#include <gtest/gtest.h>

#include "DemoScene.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/BitmapData.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/SdlRenderBackend.h"

namespace rt {
namespace {

TEST(GoldenScene, Smoke) {
  Runtime::reset();
  Renderer renderer(SdlRenderBackend::forSurface(1364, 768), 1364, 768);
  testing::buildDemoScene(renderer.stage());
  renderer.start();
  renderer.nextFrame();
  ASSERT_TRUE(renderer.saveScreenshot("/tmp/display_scene.png"));
}

}  // namespace
}  // namespace rt
