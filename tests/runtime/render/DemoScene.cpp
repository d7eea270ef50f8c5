/*
 * Draws its own textures pixel by pixel, arranges them on a stage of 1364 x 768 and renders the
 * result in software. The scene keeps handles to the objects that tests alter, and the alteration
 * runs after building but before the renderer starts. Sizes, positions and colours are fixed
 * numbers, so changing one changes the rendered picture.
 */
#include "DemoScene.h"

#include <cmath>

#include "runtime/core/Runtime.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Quad.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/SdlRenderBackend.h"

namespace rt::testing {

namespace {
// Only alpha is clamped: 0.5 becomes 128. The colour channels must already lie in 0 to 255, or
// they spill into their neighbours.
std::uint32_t argb(double a, int r, int g, int b) {
  return (std::uint32_t(std::lround(std::clamp(a, 0.0, 1.0) * 255)) << 24) | (r << 16) | (g << 8) | b;
}

// A round badge with a dark outline and a light from the top left.
TexturePtr badge(int size, int r, int g, int b) {
  auto bmp = std::make_shared<BitmapData>(size, size, true, 0);
  double c = size / 2.0, radius = size / 2.0 - 1;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Measures from the pixel's centre, hence the half. A size of 160 gives a radius of 79,
      // which leaves a clear margin of one pixel.
      double d = std::hypot(x + 0.5 - c, y + 0.5 - c);
      if (d > radius) continue;
      double light = 1.0 - std::hypot(x - size * 0.3, y - size * 0.3) / size * 0.6;
      bool outline = d > radius - 3;
      bmp->setPixel32(x, y, outline ? argb(1, 0x4A, 0x2F, 0x1B)
                                    : argb(1, std::min(255, int(r * light)), std::min(255, int(g * light)),
                                           std::min(255, int(b * light))));
    }
  return Texture::fromBitmapData(bmp);
}

TexturePtr pill(int w, int h, int r, int g, int b) {
  auto bmp = std::make_shared<BitmapData>(w, h, true, 0);
  double rad = h / 2.0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The nearest point on the pill's middle line; the distance to it rounds both ends. For 180
      // x 70 it runs from 35 to 145. The width must not be less than the height, or the clamp's
      // bounds cross.
      double cx = std::clamp(x + 0.5, rad, w - rad);
      double d = std::hypot(x + 0.5 - cx, y + 0.5 - rad);
      if (d > rad - 0.5) continue;
      bool outline = d > rad - 3.5;
      double shade = 1.0 - 0.25 * y / h;
      bmp->setPixel32(x, y, outline ? argb(1, 0x4A, 0x2F, 0x1B) : argb(1, int(r * shade), int(g * shade), int(b * shade)));
    }
  return Texture::fromBitmapData(bmp);
}
}  // namespace

DemoScene buildDemoScene(Stage& stage) {
  DemoScene scene;
  // Sky: bands of a gradient.
  for (int i = 0; i < 8; ++i) {
    // Runs from 0 to 1 over the eight bands, so the first and last have the exact end colours; 8 *
    // 96 fills the height of 768.
    double t = i / 7.0;
    auto band = std::make_shared<Quad>(1364, 96, (int(0x8F + (0xE4 - 0x8F) * t) << 16) |
                                                     (int(0xD3 + (0xF6 - 0xD3) * t) << 8) | int(0xF5 + (0xFF - 0xF5) * t));
    band->setY(i * 96);
    stage.addChild(band);
  }
  auto grass = std::make_shared<Quad>(1364, 140, 0x7CC35A);
  grass->setY(628);
  stage.addChild(grass);

  auto wood = badge(160, 0xD4, 0x92, 0x4E);
  scene.leftImage = std::make_shared<Image>(wood);
  // Half of the 160 pixel badge, so that turning and scaling happen around its centre.
  scene.leftImage->setPivotX(80);
  scene.leftImage->setPivotY(80);
  scene.leftImage->setPosition(250, 300);
  scene.leftImage->setRotation(0.5);
  scene.leftImage->setScaleX(1.4);
  stage.addChild(scene.leftImage);

  scene.rightImage = std::make_shared<Image>(pill(180, 70, 0x8E, 0x9A, 0xAD));
  scene.rightImage->setPivotX(90);
  scene.rightImage->setPivotY(35);
  scene.rightImage->setPosition(1100, 300);
  scene.rightImage->setRotation(-0.8);
  scene.rightImage->setAlpha(0.8);
  stage.addChild(scene.rightImage);

  std::vector<TexturePtr> frames = {badge(100, 0xFF, 0xD2, 0x3F), badge(100, 0xF5, 0xA7, 0xB8),
                                    badge(100, 0xE9, 0x69, 0x6A), badge(100, 0x6C, 0xC2, 0x4A)};
  scene.clip = std::make_shared<MovieClip>(frames, 12);
  scene.clip->setPosition(630, 470);
  scene.clip->setCurrentFrame(2);
  stage.addChild(scene.clip);

  scene.button = std::make_shared<Button>(pill(260, 90, 0xFF, 0xB6, 0x27), "Грати / Play");
  scene.button->setFontSize(30);
  scene.button->setFontColor(0xFFFFFF);
  scene.button->setName("play_btn");
  scene.button->setPosition(552, 320);
  stage.addChild(scene.button);

  scene.text = std::make_shared<TextField>(900, 120, "Привіт, Ґандзю!\rЇжак їсть яблука", "Rumpelstiltskin Regular",
                                           44, 0xFFFFFF);
  TextFilter shadow = TextFilter::dropShadow();
  shadow.distance = 3;
  shadow.blurX = shadow.blurY = 2;
  shadow.color = 0x4A2F1B;
  scene.text->setFilters({shadow});
  scene.text->setPosition(232, 60);
  stage.addChild(scene.text);
  return scene;
}

std::shared_ptr<BitmapData> renderDemoScene(const std::function<void(DemoScene&)>& change) {
  // The reset comes first so that nothing left by an earlier scene affects this one; two renders
  // in one test must match.
  Runtime::reset();
  Renderer renderer(SdlRenderBackend::forSurface(1364, 768), 1364, 768);
  DemoScene scene = buildDemoScene(renderer.stage());
  if (change) change(scene);
  renderer.start();
  return renderer.screenshot();
}

}  // namespace rt::testing
