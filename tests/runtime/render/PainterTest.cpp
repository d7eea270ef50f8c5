/*
 * Checks how the painter groups quads into batches and when it may skip blending. Scenes are
 * rendered through a probe around the software backend, which records the blend mode of each call
 * and can split batches or force blending. Comparing frames drawn with different probe settings
 * shows that batching and unblended drawing leave the pixels unchanged. The smaller tests put
 * chosen pieces of one page on the stage and read the recorded modes directly.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "../display/TestTextures.h"
#include "DemoScene.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/SdlRenderBackend.h"

namespace rt {
namespace {

// A software surface that can take each quad in a call of its own, or blend
// what comes unblended; it notes the blend mode of every call.
class ProbeBackend : public RenderBackend {
 public:
  ProbeBackend(int w, int h, bool oneByOne, bool blendAll)
      : inner_(SdlRenderBackend::forSurface(w, h)), oneByOne_(oneByOne), blendAll_(blendAll) {}
  bool valid() const override { return inner_->valid(); }
  int outputWidth() const override { return inner_->outputWidth(); }
  int outputHeight() const override { return inner_->outputHeight(); }
  void clear(std::uint32_t rgb) override { inner_->clear(rgb); }
  void drawTriangles(TextureSource* texture, BlendMode blend, bool smoothing, const Vertex* vertices, int vertexCount,
                     const int* indices, int indexCount) override {
    // Only unblended calls are altered; Add and the other modes pass through as they came.
    if (blendAll_ && blend == BlendMode::None) blend = BlendMode::Normal;
    if (!oneByOne_) {
      send(texture, blend, smoothing, vertices, vertexCount, indices, indexCount);
      return;
    }
    // Expects six indices for each quad and its four vertices side by side. The lowest index marks
    // the quad's first vertex, and the others are made relative to it: 8, 9, 10, 8, 10, 11 become
    // 0, 1, 2, 0, 2, 3.
    for (int i = 0; i < indexCount; i += 6) {
      int first = indices[i];
      for (int k = 1; k < 6; ++k) first = std::min(first, indices[i + k]);
      int local[6];
      for (int k = 0; k < 6; ++k) local[k] = indices[i + k] - first;
      send(texture, blend, smoothing, vertices + first, 4, local, 6);
    }
  }
  void present() override { inner_->present(); }
  std::shared_ptr<BitmapData> readPixels() override { return inner_->readPixels(); }
  void setClip(const Rectangle* clip) override { inner_->setClip(clip); }

  // One entry for each call that reaches the inner backend, in drawing order and after any forced
  // change of mode.
  std::vector<BlendMode> blends;

 private:
  void send(TextureSource* texture, BlendMode blend, bool smoothing, const Vertex* v, int n, const int* idx, int ni) {
    blends.push_back(blend);
    inner_->drawTriangles(texture, blend, smoothing, v, n, idx, ni);
  }
  std::unique_ptr<SdlRenderBackend> inner_;
  bool oneByOne_;
  bool blendAll_;
};

struct Frame {
  std::shared_ptr<BitmapData> pixels;
  std::vector<BlendMode> blends;
};

Frame draw(const std::function<void(Renderer&)>& build, bool oneByOne, bool blendAll) {
  Runtime::reset();
  auto backend = std::make_unique<ProbeBackend>(1364, 768, oneByOne, blendAll);
  // The renderer takes ownership of the backend, so the pointer is taken before the move. It is
  // valid only while the renderer lives, which is why the modes are copied into the frame before
  // returning.
  ProbeBackend* probe = backend.get();
  Renderer r(std::move(backend), 1364, 768);
  build(r);
  r.start();
  Frame f;
  f.pixels = r.screenshot();
  f.blends = probe->blends;
  return f;
}

// A failed ASSERT leaves only this helper, at the first differing pixel; the calling test goes on.
// ASSERT also requires the void return type.
void expectSamePixels(const BitmapData& a, const BitmapData& b) {
  ASSERT_EQ(a.width(), b.width());
  ASSERT_EQ(a.height(), b.height());
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      ASSERT_EQ(a.getPixel32(x, y), b.getPixel32(x, y)) << "at " << x << "," << y;
}

// A page of four quarters: opaque red, opaque green, half-transparent blue, and
// a transparent quarter with an opaque block at (40, 40)-(56, 56).
TexturePtr page() {
  // Starts fully clear; whatever the fills below leave out stays transparent.
  auto bitmap = std::make_shared<BitmapData>(64, 64, true, 0);
  bitmap->fillRect({0, 0, 32, 32}, 0xFFFF0000);
  bitmap->fillRect({32, 0, 32, 32}, 0xFF00FF00);
  bitmap->fillRect({0, 32, 32, 32}, 0x800000FF);
  bitmap->fillRect({40, 40, 16, 16}, 0xFFFFFF00);
  return Texture::fromBitmapData(bitmap);
}

// Pieces of one page, turned, scaled, tinted and faded, with runs broken by another texture.
void pageScene(Renderer& r) {
  auto p = page();
  // The fourth piece is the opaque block less one pixel on each side, so its neighbours on the
  // page are opaque too; the fifth is the whole block, with clear pixels around it.
  const Rectangle pieces[] = {{0, 0, 16, 16}, {32, 0, 32, 32}, {0, 32, 32, 32}, {41, 41, 14, 14}, {40, 40, 16, 16}};
  auto other = testing::solidTexture(8, 8, 0xFFFFFFFF);
  // Ten columns and six rows. The different remainders mix pieces, scales of 1, 1.75 and 2.5,
  // fading and tint in many combinations. The other texture comes in at 0, 13, 26, 39 and 52.
  for (int i = 0; i < 60; ++i) {
    auto img = std::make_shared<Image>(Texture::fromTexture(p, pieces[i % 5]));
    img->setPosition(40 + (i % 10) * 120, 40 + (i / 10) * 110);
    img->setRotation(i * std::numbers::pi / 7);
    img->setScale(1 + (i % 3) * 0.75);
    if (i % 7 == 0) img->setAlpha(0.5);
    if (i % 4 == 0) img->setColor(0x80C0FF);
    r.stage().addChild(img);
    if (i % 13 == 0) r.stage().addChild(std::make_shared<Image>(other));
  }
  r.stage().addChild(std::make_shared<Quad>(50, 50, 0x123456));
}

TEST(Painter, BatchedQuadsGiveThePixelsOfQuadsDrawnOneByOne) {
  const std::function<void(Renderer&)> scenes[] = {
      pageScene, [](Renderer& r) { testing::buildDemoScene(r.stage()); }};
  for (const auto& scene : scenes) {
    Frame batched = draw(scene, false, false), single = draw(scene, true, false);
    expectSamePixels(*batched.pixels, *single.pixels);
    // Guards against a trivial pass: equal pixels prove nothing unless quads were really joined
    // into fewer calls.
    EXPECT_LT(batched.blends.size(), single.blends.size());
  }
}

TEST(Painter, OpaqueBatchesGoUnblendedAndLookAsIfBlended) {
  const std::function<void(Renderer&)> scenes[] = {
      pageScene, [](Renderer& r) { testing::buildDemoScene(r.stage()); }};
  for (const auto& scene : scenes) {
    // Both frames are split into single quads, so the only difference between them is that one has
    // its unblended calls blended.
    Frame plain = draw(scene, true, false), blended = draw(scene, true, true);
    expectSamePixels(*plain.pixels, *blended.pixels);
  }
}

TEST(Painter, ABatchIsUnblendedOnlyWhenEveryQuadInItIsOpaqueAtFullAlpha) {
  auto p = page();
  struct Case {
    const char* what;
    std::function<DisplayObjectPtr()> make;
    BlendMode expected;
  };
  // The pieces share one page, so what lies beside a piece on that page can matter to its edges.
  auto piece = [&](Rectangle r) { return std::make_shared<Image>(Texture::fromTexture(p, r)); };
  // Smoothing can mix in neighbouring page pixels once a piece is scaled, turned or placed between
  // pixels. A piece with a clear rim may therefore skip blending only when drawn pixel for pixel,
  // while one surrounded by opaque pixels may skip it even when turned.
  const Case cases[] = {
      {"an opaque piece", [&] { return piece({0, 0, 16, 16}); }, BlendMode::None},
      {"an opaque piece at the page's edge", [&] { return piece({32, 0, 32, 30}); }, BlendMode::None},
      {"an opaque piece whose rim reaches a clear quarter, scaled",
       [&] {
         // The page is clear just below this piece, from y = 32 on. The case above stops at y = 30
         // and keeps clear of it.
         auto i = piece({32, 0, 32, 32});
         i->setScaleY(2);
         return i;
       },
       BlendMode::Normal},
      {"a piece spanning two opaque quarters", [&] { return piece({16, 0, 32, 16}); }, BlendMode::None},
      {"an opaque block with a clear rim, pixel for pixel", [&] { return piece({40, 40, 16, 16}); }, BlendMode::None},
      {"an opaque block with a clear rim, scaled",
       [&] {
         auto i = piece({40, 40, 16, 16});
         i->setScale(1.5);
         return i;
       },
       BlendMode::Normal},
      {"an opaque block with a clear rim, between pixels",
       [&] {
         auto i = piece({40, 40, 16, 16});
         i->setX(0.5);
         return i;
       },
       BlendMode::Normal},
      {"an opaque block with a clear rim, turned",
       [&] {
         // Even an exact quarter turn is expected to count as turned.
         auto i = piece({40, 40, 16, 16});
         i->setRotation(std::numbers::pi / 2);
         return i;
       },
       BlendMode::Normal},
      {"an opaque block inside its rim, turned",
       [&] {
         auto i = piece({41, 41, 14, 14});
         i->setRotation(0.3);
         return i;
       },
       BlendMode::None},
      {"an opaque block inside its rim", [&] { return piece({41, 41, 14, 14}); }, BlendMode::None},
      {"a half-transparent piece", [&] { return piece({0, 32, 32, 32}); }, BlendMode::Normal},
      {"an opaque piece faded",
       [&] {
         auto i = piece({0, 0, 16, 16});
         i->setAlpha(0.99);
         return i;
       },
       BlendMode::Normal},
      {"an opaque piece added",
       [&] {
         auto i = piece({0, 0, 16, 16});
         i->setBlendMode(BlendMode::Add);
         return i;
       },
       BlendMode::Add},
      {"a filled rectangle", [] { return std::make_shared<Quad>(5, 5, 0xFF0000); }, BlendMode::None},
      {"a whole opaque bitmap", [] { return std::make_shared<Image>(testing::solidTexture(4, 4)); }, BlendMode::None},
      {"a bitmap with one clear pixel",
       [] {
         auto b = std::make_shared<BitmapData>(4, 4, true, 0xFFFF0000);
         // Alpha 0xFE is 254, one short of opaque; a single such pixel is enough to require
         // blending.
         b->setPixel32(3, 3, 0xFEFF0000);
         return std::make_shared<Image>(Texture::fromBitmapData(b));
       },
       BlendMode::Normal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The object is made inside the build function, so it is created after draw has reset the
    // runtime.
    Frame f = draw([&](Renderer& r) { r.stage().addChild(c.make()); }, false, false);
    ASSERT_EQ(f.blends.size(), 1u);
    EXPECT_EQ(f.blends[0], c.expected);
  }
  // One see-through quad among opaque ones of its texture blends the whole batch.
  Frame mixed = draw(
      [&](Renderer& r) {
        // The see-through piece sits between two opaque ones. The painter must neither split the
        // batch around it nor judge by the first or last quad: one call is expected, in Normal
        // mode.
        r.stage().addChild(piece({0, 0, 16, 16}));
        r.stage().addChild(piece({0, 32, 32, 32}));
        r.stage().addChild(piece({32, 0, 32, 32}));
      },
      false, false);
  EXPECT_EQ(mixed.blends, std::vector<BlendMode>{BlendMode::Normal});
}

TEST(Painter, ATextureWhosePixelsChangeIsMeasuredAgain) {
  auto bitmap = std::make_shared<BitmapData>(4, 4, true, 0xFF00FF00);
  auto texture = Texture::fromBitmapData(bitmap);
  // Asking before the change matters: it makes the texture answer once for the old pixels, so the
  // second question shows that this answer is not reused after markChanged.
  EXPECT_TRUE(texture->opaque());
  bitmap->setPixel32(0, 0, 0);
  texture->source()->markChanged();
  EXPECT_FALSE(texture->opaque());
}

}  // namespace
}  // namespace rt
