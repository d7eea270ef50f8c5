/*
 * Checks that the renderer repaints only when something visible has changed. A Scene fixture puts
 * an image, a text field, a button and a stopped clip on a 100 x 100 software surface, and its
 * frame() drives the Runtime and then closes the renderer's frame. The tests compare how far
 * framesPainted() moves over a number of frames, and read pixels back to see that the held picture
 * is still right.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>

#include "../display/TestTextures.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/Button.h"
#include "runtime/display/Image.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Quad.h"
#include "runtime/display/TextField.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/SdlRenderBackend.h"
#include "runtime/tween/TweenEngine.h"

namespace rt {
namespace {

// A started renderer on a software surface with a few kinds of objects.
struct Scene {
  std::unique_ptr<Renderer> r;
  std::shared_ptr<Image> image;
  std::shared_ptr<TextField> text;
  std::shared_ptr<Button> button;
  std::shared_ptr<MovieClip> clip;
  std::unique_ptr<TweenEngine> tweens;

  Scene() {
    Runtime::reset();
    r = std::make_unique<Renderer>(SdlRenderBackend::forSurface(100, 100), 100, 100);
    image = std::make_shared<Image>(testing::solidTexture(10, 10, 0xFF00FF00));
    text = std::make_shared<TextField>(60, 20, "still");
    button = std::make_shared<Button>(testing::solidTexture(20, 20, 0xFF0000FF));
    button->setPosition(60, 60);
    clip = std::make_shared<MovieClip>(
        std::vector<TexturePtr>{testing::solidTexture(4, 4, 0xFFFF0000), testing::solidTexture(4, 4, 0xFFFFFF00)}, 30);
    clip->setPosition(0, 90);
    // The clip has two frames of different colour, so left playing it would change the picture and
    // no stage here would ever be still.
    clip->stop();
    for (const DisplayObjectPtr& o : std::initializer_list<DisplayObjectPtr>{image, text, button, clip})
      r->stage().addChild(o);
    // The clock is what advances the clip once a case calls play(); at 30 frames a second and
    // steps of 1/30 s it shows a new picture on each step.
    r->stage().animationClock().add(clip);
    // Nothing here calls advance(): the engine moves with the Runtime's frames, so it is made
    // after the reset above.
    tweens = std::make_unique<TweenEngine>();
    r->start();
  }

  void frame() {
    Runtime::instance().runFrame(1.0 / 30);
    r->endOfFrame();
  }
  // Frames painted over `n` frames.
  std::uint64_t paintedOver(int n) {
    // The counter runs on from earlier frames, so only its difference tells what these `n` frames
    // painted.
    std::uint64_t before = r->framesPainted();
    for (int i = 0; i < n; ++i) frame();
    return r->framesPainted() - before;
  }
};

TEST(RendererRedraw, AStillStageIsDrawnOnceAndKeepsItsPicture) {
  Scene s;
  EXPECT_EQ(s.paintedOver(1), 1u);
  EXPECT_EQ(s.paintedOver(20), 0u);
  // Skipped frames still count as drawn: 1 + 20 frames make 21, though only the first was painted.
  EXPECT_EQ(s.r->framesDrawn(), 21u);
  // What the backend holds is still the frame, and a screenshot draws it again.
  auto held = s.r->backend().readPixels();
  EXPECT_EQ(held->getPixel32(5, 5), 0xFF00FF00u);
  EXPECT_EQ(held->getPixel32(70, 70), 0xFF0000FFu);
  auto shot = s.r->screenshot();
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) ASSERT_EQ(shot->getPixel32(x, y), held->getPixel32(x, y)) << x << "," << y;
  EXPECT_EQ(s.paintedOver(3), 0u) << "a screenshot is no change";
}

TEST(RendererRedraw, EachKindOfChangeIsDrawnOnceThenTheStageIsStillAgain) {
  struct Case {
    const char* what;
    std::function<void(Scene&)> change;
    int frames;                         // frames the change keeps drawing
    // The empty default lets one-off cases leave this out; an empty function tests false in the
    // loop below.
    std::function<void(Scene&)> stop{};  // ends a lasting change
  };
  const Case cases[] = {
      {"a property", [](Scene& s) { s.image->setX(3); }, 1},
      {"alpha", [](Scene& s) { s.image->setAlpha(0.5); }, 1},
      {"visibility", [](Scene& s) { s.text->setVisible(false); }, 1},
      {"text", [](Scene& s) { s.text->setText("moved"); }, 1},
      {"an object added", [](Scene& s) { s.r->stage().addChild(std::make_shared<Quad>(5, 5, 0xFFFFFF)); }, 1},
      {"an object removed", [](Scene& s) { s.image->removeFromParent(); }, 1},
      {"a child reordered", [](Scene& s) { s.r->stage().setChildIndex(s.image.get(), 3); }, 1},
      {"the stage colour", [](Scene& s) { s.r->stage().setColor(0x336699); }, 1},
      {"the viewport", [](Scene& s) { s.r->setViewPort({0, 0, 50, 50}); }, 1},
      {"a clip playing", [](Scene& s) { s.clip->play(); }, 3, [](Scene& s) { s.clip->stop(); }},
      {"a tween", [](Scene& s) { s.tweens->to(*s.image, 3, {{"x", 30}}); }, 3},
      {"a touch pressing a button",
       [](Scene& s) { s.r->stage().touchProcessor().enqueue(0, TouchPhase::Began, 70, 70); }, 1},
      {"new pixels of a texture",
       [](Scene& s) {
         s.image->texture()->source()->pixels()->fillRect({0, 0, 10, 10}, 0xFFFF00FF);
         // The fill writes straight into the bitmap, and markChanged() then announces the new
         // pixels.
         s.image->texture()->source()->markChanged();
       },
       1},
      {"a texture replaced by one made after it was freed",
       [](Scene& s) {
         // Letting go of the old texture first means the new one may get the same address, so a
         // comparison of pointers alone could miss the change.
         s.image->setTexture(nullptr);
         s.image->setTexture(testing::solidTexture(10, 10, 0xFF00FFFF));
       },
       1},
      {"the window shown again",
       [](Scene& s) {
         // Nothing on the stage differs here; the event alone has to bring the repaint.
         SDL_Event e{};
         e.type = SDL_WINDOWEVENT;
         e.window.event = SDL_WINDOWEVENT_EXPOSED;
         s.r->handleSdlEvent(e);
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new scene for each case keeps one change from leaking into the next count.
    Scene s;
    // These frames use up the first paint, so what is counted afterwards comes from the change
    // alone.
    s.paintedOver(2);
    c.change(s);
    // A clip or tween draws every frame it moves; a one-off change draws once.
    EXPECT_EQ(s.paintedOver(c.frames), std::uint64_t(c.frames));
    if (c.stop) c.stop(s);
    EXPECT_EQ(s.paintedOver(20), 0u);
  }
}

TEST(RendererRedraw, APaintedFrameShowsTheChange) {
  Scene s;
  s.paintedOver(2);
  s.image->setX(50);
  s.paintedOver(1);
  auto held = s.r->backend().readPixels();
  // The 10 x 10 image now covers x 50 to 59: 55 lies inside it, and 5, where it was, must have
  // been cleared.
  EXPECT_EQ(held->getPixel32(55, 5), 0xFF00FF00u);
  EXPECT_NE(held->getPixel32(5, 5), 0xFF00FF00u);
}

}  // namespace
}  // namespace rt
