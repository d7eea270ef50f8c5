#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "DemoScene.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Image.h"
#include "runtime/display/Texture.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/SdlRenderBackend.h"

namespace rt {
namespace {

// Video is brought up once for the suite: bringing it up again after SDL_Quit in one process now and then
// fails to reach the X server.
class WindowScene : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!std::getenv("DISPLAY")) return;
    videoUp_ = SDL_Init(SDL_INIT_VIDEO) == 0;
    if (!videoUp_) error_ = SDL_GetError();
  }
  static void TearDownTestSuite() {
    if (videoUp_) SDL_Quit();
    videoUp_ = false;
  }
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (ctest runs it under xvfb-run)";
    ASSERT_TRUE(videoUp_) << error_;
  }
  static inline bool videoUp_ = false;
  static inline std::string error_;
};

// Draws the demo scene in a real window with the accelerated renderer and compares what the window shows
// with the software renderer's golden image. Needs a display: the suite runs it under xvfb-run (the
// window_scene test); the test programs leave it out of their own list.
TEST_F(WindowScene, TheWindowDrawsTheDemoScene) {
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
    testing::DemoScene scene = testing::buildDemoScene(renderer.stage());
    renderer.start();
    for (int i = 0; i < 3; ++i) {
      SDL_PumpEvents();
      Runtime::instance().runFrame(1.0 / 30);
    }
    auto shot = renderer.screenshot();
    ASSERT_NE(shot, nullptr);
    auto golden = BitmapData::fromFile(std::string(POGGLEWOOD_FIXTURES) + "/display/demo_scene.png");
    ASSERT_NE(golden, nullptr);
    ASSERT_EQ(shot->width(), golden->width());
    ASSERT_EQ(shot->height(), golden->height());
    // Every pixel within 12 levels of the golden image, except at the edges of the turned and scaled
    // pictures, which the window's renderer filters and the software one samples: there at most 4 % of the
    // pixels of each picture's box may be further off.
    auto near = [](std::uint32_t a, std::uint32_t b) {
      for (int s : {0, 8, 16})
        if (std::abs(int((a >> s) & 0xFF) - int((b >> s) & 0xFF)) > 12) return false;
      return true;
    };
    std::vector<Rectangle> boxes = {scene.leftImage->getBounds(nullptr), scene.rightImage->getBounds(nullptr)};
    std::vector<long> inBox(boxes.size(), 0), offInBox(boxes.size(), 0);
    long off = 0;
    for (int y = 0; y < shot->height(); ++y)
      for (int x = 0; x < shot->width(); ++x) {
        bool same = near(shot->getPixel32(x, y), golden->getPixel32(x, y));
        std::size_t box = 0;
        while (box < boxes.size() && !boxes[box].contains(x + 0.5, y + 0.5)) ++box;
        if (box < boxes.size()) {
          ++inBox[box];
          offInBox[box] += !same;
        } else {
          off += !same;
        }
      }
    std::printf("pixels off by more than 12: %ld outside the pictures, %ld and %ld of %ld and %ld in them\n", off,
                offInBox[0], offInBox[1], inBox[0], inBox[1]);
    bool matches = off == 0;
    for (std::size_t box = 0; box < boxes.size(); ++box) {
      EXPECT_GT(inBox[box], 1000) << "picture " << box;
      EXPECT_LE(offInBox[box], inBox[box] * 4 / 100) << "picture " << box;
      matches = matches && offInBox[box] <= inBox[box] * 4 / 100;
    }
    const std::string actual = std::string(POGGLEWOOD_BIN_DIR) + "/window_scene_actual.png";
    if (!matches) shot->savePng(actual);
    EXPECT_EQ(off, 0) << "the window's frame is in " << actual;
  }
  SDL_DestroyWindow(window);
}

// In a window smaller than the stage, atlas pages are uploaded shrunk once; they and pictures made at run time
// still land where and as they should.
TEST_F(WindowScene, AShrunkWindowDrawsShrunkPagesInPlace) {
  SDL_Window* window = SDL_CreateWindow("shrunk", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 200, 100, 0);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  auto path = std::filesystem::temp_directory_path() / ("shrunk-page-" + std::to_string(::getpid()) + ".png");
  {
    // A page of four 40 x 40 quarters: red, green / blue, white.
    BitmapData page(80, 80, true, 0xFFFF0000);
    page.fillRect({40, 0, 40, 40}, 0xFF00FF00);
    page.fillRect({0, 40, 40, 40}, 0xFF0000FF);
    page.fillRect({40, 40, 40, 40}, 0xFFFFFFFF);
    ASSERT_TRUE(page.savePng(path.string()));
    Runtime::reset();
    Renderer renderer(SdlRenderBackend::forWindow(window), 400, 200);
    renderer.setViewPort({0, 0, 200, 100});
    auto file = Texture::fromImageFile(path.string());
    ASSERT_TRUE(file);
    auto green = Texture::fromTexture(file, {40, 0, 40, 40});
    auto image = std::make_shared<Image>(file);
    auto quarter = std::make_shared<Image>(green);
    quarter->setPosition(200, 0);
    auto made = std::make_shared<Image>(Texture::fromBitmapData(std::make_shared<BitmapData>(80, 80, true, 0xFFFFFF00)));
    made->setPosition(300, 100);
    for (auto& o : std::vector<DisplayObjectPtr>{image, quarter, made}) renderer.stage().addChild(o);
    auto shot = renderer.screenshot();
    ASSERT_NE(shot, nullptr);
    struct Probe {
      int x, y;
      std::uint32_t rgb;
    };
    // Output pixels are stage units halved; probes sit well inside each block.
    for (Probe p : {Probe{10, 10, 0xFF0000}, Probe{30, 10, 0x00FF00}, Probe{10, 30, 0x0000FF}, Probe{30, 30, 0xFFFFFF},
                    Probe{110, 10, 0x00FF00}, Probe{170, 70, 0xFFFF00}, Probe{60, 60, 0x000000}})
      EXPECT_EQ(shot->getPixel32(p.x, p.y) & 0xFFFFFF, p.rgb) << p.x << "," << p.y;
  }
  std::filesystem::remove(path);
  SDL_DestroyWindow(window);
}

}  // namespace
}  // namespace rt
