#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "DemoScene.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/BitmapData.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/SdlRenderBackend.h"

namespace rt {
namespace {

// Draws the demo scene in a real window with the accelerated renderer and
// writes what the window shows. Needs a display: run it under xvfb-run with
// POGGLEWOOD_WINDOW_TEST=1 (and SDL_VIDEODRIVER=x11); skipped otherwise.
TEST(WindowScene, TheWindowDrawsTheDemoScene) {
  if (!std::getenv("POGGLEWOOD_WINDOW_TEST")) GTEST_SKIP() << "set POGGLEWOOD_WINDOW_TEST=1 under a display";
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("display", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1364, 768, 0);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  {
    Runtime::reset();
    auto backend = SdlRenderBackend::forWindow(window);
    ASSERT_TRUE(backend->valid());
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(backend->renderer(), &info);
    std::printf("renderer: %s\n", info.name);
    Renderer renderer(std::move(backend), 1364, 768);
    testing::buildDemoScene(renderer.stage());
    renderer.start();
    for (int i = 0; i < 3; ++i) {
      SDL_PumpEvents();
      Runtime::instance().runFrame(1.0 / 30);
    }
    auto shot = renderer.screenshot();
    ASSERT_NE(shot, nullptr);
    std::string out = ::testing::TempDir() + "window_scene.png";
    ASSERT_TRUE(shot->savePng(out));
    std::printf("written: %s\n", out.c_str());
    // Pixels in the middle of flat areas match the software renderer's.
    auto golden = BitmapData::fromFile(std::string(POGGLEWOOD_FIXTURES) + "/display/demo_scene.png");
    ASSERT_NE(golden, nullptr);
    for (auto [x, y] : {std::pair{30, 700}, {680, 380}, {680, 520}, {20, 20}}) {
      std::uint32_t a = shot->getPixel32(x, y), b = golden->getPixel32(x, y);
      for (int s : {0, 8, 16}) EXPECT_NEAR(int((a >> s) & 0xFF), int((b >> s) & 0xFF), 12) << x << "," << y;
    }
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
}

}  // namespace
}  // namespace rt
