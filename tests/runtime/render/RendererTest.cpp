/*
 * Exercises the renderer as a whole: starting and stopping, context reports, viewport mapping,
 * input, batching, a lost device and the native list that lies over the GPU stage. Most tests
 * build a renderer on a software surface, put a few objects on its stages, feed it SDL events and
 * then run a Runtime frame, because input for the GPU stage waits in a queue until such a frame.
 * Results are read from counters, listeners and the pixels of a screenshot. The Runtime, the log
 * and the multitouch switch are shared by the whole process, so tests reset or restore them.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "../display/TestTextures.h"
#include "runtime/core/Log.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Quad.h"
#include "runtime/native/NativeBitmap.h"
#include "runtime/render/NullRenderBackend.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/SdlRenderBackend.h"
#include "runtime/render/SdlRenderBackend.h"
#include "runtime/render/StatsDisplay.h"

namespace rt {
namespace {

// The output size and the stage size are separate so that tests can make them differ; the Runtime
// is reset before the renderer is built, so a renderer from this helper must not be made while an
// earlier one is still in use.
std::unique_ptr<Renderer> softwareRenderer(int outW, int outH, int stageW = 100, int stageH = 100) {
  Runtime::reset();
  return std::make_unique<Renderer>(SdlRenderBackend::forSurface(outW, outH), stageW, stageH);
}

TEST(Renderer, StartAndStopGateGpuFramesInputAndTheClock) {
  auto r = softwareRenderer(100, 100);
  Runtime& rt = Runtime::instance();
  std::vector<TexturePtr> frames = {testing::solidTexture(4, 4), testing::solidTexture(4, 4)};
  auto clip = std::make_shared<MovieClip>(frames, 30);
  r->stage().addChild(clip);
  r->stage().animationClock().add(clip);
  int touches = 0;
  r->stage().addEventListener("touch", [&](Event&) { ++touches; });

  // Queued before start(), this touch is not lost: it stays in the queue through the stopped frame
  // and is delivered in the first GPU frame, which is why the count goes from 0 to 1 further down.
  r->stage().touchProcessor().enqueue(0, TouchPhase::Began, 1, 1);
  rt.runFrame(1.0 / 30);
  r->endOfFrame();
  EXPECT_EQ(rt.gpuFrames(), 0u);
  EXPECT_EQ(clip->currentFrame(), 0);
  EXPECT_EQ(touches, 0);
  EXPECT_EQ(r->framesDrawn(), 1u);  // not started, not suspended: still drawn

  r->start();
  EXPECT_TRUE(rt.gpuRunning());
  rt.runFrame(1.0 / 30);
  // runFrame() has already drawn this frame, so endOfFrame() must not draw it a second time; while
  // stopped, endOfFrame() is the one that draws.
  r->endOfFrame();
  EXPECT_EQ(rt.gpuFrames(), 1u);
  EXPECT_EQ(clip->currentFrame(), 1);
  EXPECT_EQ(touches, 1);
  EXPECT_EQ(r->framesDrawn(), 2u);  // once, in the Draw phase

  r->stop(true);
  EXPECT_FALSE(rt.gpuRunning());
  rt.runFrame(1.0 / 30);
  r->endOfFrame();
  EXPECT_EQ(r->framesDrawn(), 2u);  // suspended: nothing drawn
  // Passing false lifts the suspension but does not start the renderer: drawing resumes, while the
  // clip stays on frame 1.
  r->stop(false);
  rt.runFrame(1.0 / 30);
  r->endOfFrame();
  EXPECT_EQ(r->framesDrawn(), 3u);
  EXPECT_EQ(clip->currentFrame(), 1);  // stopped: nothing advanced
}

TEST(Renderer, ContextIsReportedOnTheNextFrame) {
  Runtime::reset();
  // An invalid backend is all it takes to send the renderer down the error path.
  struct Broken : NullRenderBackend {
    Broken() : NullRenderBackend(1, 1) {}
    bool valid() const override { return false; }
  };
  Renderer good(std::make_unique<NullRenderBackend>(10, 10), 10, 10);
  int created = 0, errors = 0;
  // The listeners are added after the constructor has returned and still hear the report, because
  // it is held back until the next frame.
  good.contextCreated().add([&] { ++created; });
  good.contextError().add([&] { ++errors; });
  EXPECT_EQ(created, 0);
  Runtime::instance().runFrame(0.03);
  EXPECT_EQ(created, 1);
  EXPECT_EQ(errors, 0);

  Renderer bad(std::make_unique<Broken>(), 10, 10);
  int badErrors = 0;
  bad.contextError().add([&] { ++badErrors; });
  Runtime::instance().runFrame(0.03);
  EXPECT_EQ(badErrors, 1);
  // The first renderer also lived through this second frame, so the count staying at 1 shows that
  // a context is reported once and not per frame.
  EXPECT_EQ(created, 1);
}

TEST(Renderer, ViewportMapsTheStageAndCutsWhatLiesOutside) {
  // A 1364-wide stage on a 1024 x 768 output in "no border": (-170, 0, 1364, 768).
  auto r = softwareRenderer(1024, 768, 1364, 768);
  r->setViewPort({-170, 0, 1364, 768});
  EXPECT_DOUBLE_EQ(r->contentScale(), 1);
  auto marker = std::make_shared<Quad>(10, 10, 0xFF0000);
  // Stage x 170 falls on output x 0, since 170 - 170 = 0. The marker therefore fills output
  // columns 0 to 9, and column 15 shows the stage colour.
  marker->setPosition(170, 0);
  r->stage().addChild(marker);
  r->stage().setColor(0x0000FF);
  auto px = r->screenshot();
  ASSERT_NE(px, nullptr);
  EXPECT_EQ(px->getPixel32(5, 5), 0xFFFF0000u);
  EXPECT_EQ(px->getPixel32(15, 5), 0xFF0000FFu);
  Point p = r->windowToStage(0, 0);
  EXPECT_DOUBLE_EQ(p.x, 170);

  // With bands: (0, 96, 1024, 577).
  r->setViewPort({0, 96, 1024, 577});
  // The scale comes from the widths, 1024 / 1364, or about 0.751.
  EXPECT_DOUBLE_EQ(r->contentScale(), 1024.0 / 1364);
  // This is the middle of the viewport, half of 577 below its top at 96, so it has to map to the
  // middle of the stage: 1364 / 2 = 682 and 768 / 2 = 384.
  Point q = r->windowToStage(512, 96 + 288.5);
  EXPECT_DOUBLE_EQ(q.x, 682);
  EXPECT_DOUBLE_EQ(q.y, 384);
}

TEST(Renderer, MouseInputReachesTheStageThroughTheViewport) {
  auto r = softwareRenderer(200, 200, 100, 100);
  r->setViewPort({0, 0, 200, 200});
  auto target = std::make_shared<Quad>(10, 10);
  target->setPosition(40, 40);
  r->stage().addChild(target);
  int began = 0;
  target->addEventListener("touch", [&](Event&) { ++began; });
  r->start();
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 90;  // window 90 -> stage 45
  e.button.y = 90;
  r->handleSdlEvent(e);
  EXPECT_EQ(began, 0);  // queued until the GPU frame
  Runtime::instance().runFrame(0.03);
  EXPECT_EQ(began, 1);
  ASSERT_EQ(r->stage().touchProcessor().currentTouches().size(), 1u);
  EXPECT_DOUBLE_EQ(r->stage().touchProcessor().currentTouches()[0].globalX, 45);
}

// SDL gives finger positions as fractions of the window from 0 to 1, unlike the mouse's pixels, so
// 0.2 on a 100-wide output is stage 20.
SDL_Event fingerEvent(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// Two fingers down, the first lifted, then the second moved: with multitouch
// off only the first finger acts, and the second stays ignored until it lifts.
TEST(Renderer, MultitouchDecidesWhetherASecondFingerIsATouchOfItsOwn) {
  for (bool multitouch : {false, true}) {
    SCOPED_TRACE(multitouch ? "multitouch" : "single touch");
    auto r = softwareRenderer(100, 100);
    // The switch is static and outlives each renderer, so it is set on every pass and turned off
    // again after the loop for the tests that follow.
    Renderer::setMultitouchEnabled(multitouch);
    r->start();
    auto& touches = r->stage().touchProcessor();
    r->handleSdlEvent(fingerEvent(SDL_FINGERDOWN, 7, 0.1f, 0.1f));
    r->handleSdlEvent(fingerEvent(SDL_FINGERDOWN, 8, 0.9f, 0.9f));
    Runtime::instance().runFrame(0.03);
    EXPECT_EQ(touches.currentTouches().size(), multitouch ? 2u : 1u);
    r->handleSdlEvent(fingerEvent(SDL_FINGERUP, 7, 0.1f, 0.1f));
    r->handleSdlEvent(fingerEvent(SDL_FINGERMOTION, 8, 0.5f, 0.5f));
    Runtime::instance().runFrame(0.03);
    bool secondMoved = false;
    // Finger 8 is the only one that moves, so a touch in the Moved phase can only be its own.
    for (auto& t : touches.currentTouches()) secondMoved |= t.phase == TouchPhase::Moved;
    EXPECT_EQ(secondMoved, multitouch);
    // The next first finger acts again.
    r->handleSdlEvent(fingerEvent(SDL_FINGERUP, 8, 0.5f, 0.5f));
    // With both earlier fingers lifted, a new id must be accepted in either mode; this fails if
    // the ignored finger 8 still blocks the way.
    r->handleSdlEvent(fingerEvent(SDL_FINGERDOWN, 9, 0.2f, 0.2f));
    Runtime::instance().runFrame(0.03);
    ASSERT_EQ(touches.currentTouches().size(), 1u);
    EXPECT_DOUBLE_EQ(touches.currentTouches()[0].globalX, 20);
  }
  Renderer::setMultitouchEnabled(false);
}

// A draw the device refuses (an index past the vertices) is logged only while error checking is on.
TEST(Renderer, ErrorCheckingLogsRefusedDrawsOnlyWhenOn) {
  for (bool checking : {false, true}) {
    auto r = softwareRenderer(10, 10);
    Log::instance().setCapture(true);
    // Lines captured in an earlier pass would otherwise be counted in this one.
    Log::instance().clearCaptured();
    r->setEnableErrorChecking(checking);
    Vertex v[3] = {};
    // Three vertices allow the indices 0 to 2, so 99 makes SDL refuse the draw.
    const int indices[3] = {0, 1, 99};
    r->backend().drawTriangles(nullptr, BlendMode::Normal, false, v, 3, indices, 3);
    bool logged = false;
    // A result of 0 means the line begins with this text, not merely that it contains it.
    for (auto& line : Log::instance().captured()) logged |= line.find("Error: drawing triangles failed") == 0;
    EXPECT_EQ(logged, checking);
    Log::instance().setCapture(false);
  }
}

// The panel sits where it is asked, is drawn above the stage, and reports
// frames a second and draw calls once half a second has gone by.
TEST(Renderer, TheStatisticsPanelIsPlacedByItsAlignmentAndReportsTheFrames) {
  auto r = softwareRenderer(200, 100, 200, 100);
  EXPECT_EQ(r->statsDisplay(), nullptr);
  r->showStats(true, "center", "center");
  auto stats = r->statsDisplay();
  ASSERT_NE(stats, nullptr);
  EXPECT_DOUBLE_EQ(stats->x(), (200 - StatsDisplay::kWidth) / 2);
  EXPECT_DOUBLE_EQ(stats->y(), (100 - StatsDisplay::kHeight) / 2);
  r->showStats(true, "right", "bottom");
  // Asking again moves the panel that is already there and does not make another.
  EXPECT_EQ(r->statsDisplay(), stats);
  EXPECT_DOUBLE_EQ(stats->x(), 200 - StatsDisplay::kWidth);

  r->stage().setColor(0xFFFFFF);
  r->nextFrame();
  auto pixels = r->screenshot();
  ASSERT_NE(pixels, nullptr);
  EXPECT_NE(pixels->getPixel32(199, 99) & 0xFFFFFF, 0xFFFFFFu) << "the panel is drawn over the stage";

  // Fourteen steps of 1/30 s come to about 0.467 s, short of the half second, so the rate is still
  // a dash.
  for (int i = 0; i < 14; ++i) stats->frameDrawn(1.0 / 30, 7);
  EXPECT_EQ(stats->text().find("FPS: -"), 0u);
  // The fifteenth step lands on 0.5 s, where rounding may put the sum just under the limit. The
  // sixteenth takes it clearly past, and either way the rate comes to 30.
  stats->frameDrawn(1.0 / 30, 7);
  stats->frameDrawn(1.0 / 30, 7);
  EXPECT_EQ(stats->text().find("FPS: 30\n"), 0u) << stats->text();
  EXPECT_NE(stats->text().find("DRW: 7"), std::string::npos);

  r->showStats(false);
  EXPECT_EQ(r->statsDisplay(), nullptr);
}

TEST(Renderer, QuadsOfOneTextureAndBlendModeGoOutInOneBatch) {
  auto r = softwareRenderer(100, 100);
  auto a = testing::solidTexture(4, 4), b = testing::solidTexture(4, 4, 0xFF00FF00);
  for (int i = 0; i < 200; ++i) {
    auto img = std::make_shared<Image>(a);
    img->setPosition(i % 90, i / 3);
    r->stage().addChild(img);
  }
  r->nextFrame();
  EXPECT_EQ(r->painter().drawCalls(), 1);
  EXPECT_EQ(r->painter().quadsDrawn(), 200);

  auto other = std::make_shared<Image>(b);
  // The order of drawing must be kept, so the run cannot be joined around this image: 100 quads of
  // `a`, one of `b`, 100 more of `a`, then the additive one, whose blend mode differs although its
  // texture does not. That makes 4 draw calls.
  r->stage().addChildAt(other, 100);  // splits the run in two
  auto additive = std::make_shared<Image>(a);
  additive->setBlendMode(BlendMode::Add);
  r->stage().addChild(additive);
  r->nextFrame();
  EXPECT_EQ(r->painter().drawCalls(), 4);
}

TEST(Renderer, ALostDeviceUploadsTexturesAgainFromTheirPixels) {
  auto r = softwareRenderer(20, 20, 20, 20);
  auto image = std::make_shared<Image>(testing::solidTexture(20, 20, 0xFF00FF00));
  r->stage().addChild(image);
  // Drawing once before the reset makes sure the texture was already in use on the device when it
  // is lost.
  EXPECT_EQ(r->screenshot()->getPixel32(3, 3), 0xFF00FF00u);
  int lost = 0;
  r->contextLost().add([&] { ++lost; });
  SDL_Event e{};
  e.type = SDL_RENDER_DEVICE_RESET;
  r->handleSdlEvent(e);
  EXPECT_EQ(lost, 1);
  // The source keeps its pixels; a change of them reaches the device too.
  image->texture()->source()->pixels()->fillRect({0, 0, 20, 20}, 0xFFFF0000);
  image->texture()->source()->markChanged();
  EXPECT_EQ(r->screenshot()->getPixel32(3, 3), 0xFFFF0000u);
}

TEST(Renderer, TheNativeListLiesAboveAndTakesItsClicks) {
  auto r = softwareRenderer(50, 50, 50, 50);
  auto gpu = std::make_shared<Quad>(50, 50, 0x0000FF);
  r->stage().addChild(gpu);
  auto picture = std::make_shared<native::NativeBitmap>(std::make_shared<BitmapData>(10, 10, true, 0xFFFF0000));
  r->nativeStage().addChild(picture);
  r->stop(true);  // shown even while the GPU list is stopped and suspended
  r->endOfFrame();
  auto px = r->screenshot();
  EXPECT_EQ(px->getPixel32(5, 5), 0xFFFF0000u);

  r->start();
  int clicks = 0, gpuTouches = 0;
  // A click takes a press and a release, so the two events at (4, 4) count as one.
  picture->addEventListener(native::NativeStage::CLICK, [&](Event& ev) {
    ++clicks;
    EXPECT_DOUBLE_EQ(ev.data["stageX"].get<double>(), 4);
  });
  gpu->addEventListener("touch", [&](Event&) { ++gpuTouches; });
  SDL_Event e{};
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 4;
  e.button.y = 4;
  e.type = SDL_MOUSEBUTTONDOWN;
  r->handleSdlEvent(e);
  e.type = SDL_MOUSEBUTTONUP;
  r->handleSdlEvent(e);
  // Only x changes; y stays 4 and the button stays left from the events before.
  e.button.x = 30;  // outside the picture: the GPU list gets it
  e.type = SDL_MOUSEBUTTONDOWN;
  r->handleSdlEvent(e);
  Runtime::instance().runFrame(0.03);
  EXPECT_EQ(clicks, 1);
  // One touch, from the press at x 30: the press on the picture was taken by the native list and
  // did not reach the quad beneath, though the quad covers that point too.
  EXPECT_EQ(gpuTouches, 1);
}

TEST(Renderer, APressAndReleaseBesideTheNativeListClickTheBareStageAndReachTheGpuList) {
  auto r = softwareRenderer(50, 50, 50, 50);
  auto gpu = std::make_shared<Quad>(50, 50, 0x0000FF);
  r->stage().addChild(gpu);
  auto picture = std::make_shared<native::NativeBitmap>(std::make_shared<BitmapData>(10, 10, true, 0xFFFF0000));
  r->nativeStage().addChild(picture);
  r->start();
  std::vector<std::pair<double, double>> stageClicks;
  r->nativeStage().addEventListener(native::NativeStage::CLICK, [&](Event& ev) {
    stageClicks.emplace_back(ev.data["stageX"].get<double>(), ev.data["stageY"].get<double>());
  });
  int gpuTouches = 0;
  gpu->addEventListener("touch", [&](Event&) { ++gpuTouches; });
  // Each event gets a frame of its own, so that the GPU stage has handled the press before the
  // release arrives.
  auto mouse = [&](Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    r->handleSdlEvent(e);
    Runtime::instance().runFrame(0.03);
  };
  mouse(SDL_MOUSEBUTTONDOWN, 30, 20);
  mouse(SDL_MOUSEBUTTONUP, 31, 22);
  ASSERT_EQ(stageClicks.size(), 1u);
  // The click carries the place of the release, (31, 22), not that of the press at (30, 20).
  EXPECT_EQ(stageClicks[0], std::make_pair(31.0, 22.0));
  EXPECT_GT(gpuTouches, 0);  // the GPU list saw the press too

  // A press on the picture released beside it, or the other way round, clicks nothing.
  mouse(SDL_MOUSEBUTTONDOWN, 4, 4);
  mouse(SDL_MOUSEBUTTONUP, 30, 30);
  mouse(SDL_MOUSEBUTTONDOWN, 30, 30);
  mouse(SDL_MOUSEBUTTONUP, 4, 4);
  EXPECT_EQ(stageClicks.size(), 1u);
}

TEST(Renderer, WithoutAGpuContextItReportsTheErrorAndDrawsTheNativeListAlone) {
  Runtime::reset();
  auto backend = SdlRenderBackend::forSurface(50, 50);
  // The context has to go while the test still owns the backend, before it is moved into the
  // renderer.
  backend->dropGpuContext();
  auto r = std::make_unique<Renderer>(std::move(backend), 50, 50);
  int created = 0, errors = 0;
  r->contextCreated().add([&] { ++created; });
  r->contextError().add([&] { ++errors; });
  r->stage().addChild(std::make_shared<Quad>(50, 50, 0x0000FF));
  r->nativeStage().addChild(
      std::make_shared<native::NativeBitmap>(std::make_shared<BitmapData>(10, 10, true, 0xFFFF0000)));
  Runtime::instance().runFrame(0.03);
  // A second frame shows that the error is reported once and not repeated.
  Runtime::instance().runFrame(0.03);
  EXPECT_EQ(created, 0);
  EXPECT_EQ(errors, 1);
  auto px = r->screenshot();
  ASSERT_NE(px, nullptr);
  EXPECT_EQ(px->getPixel32(5, 5), 0xFFFF0000u);
  // The blue quad covers the whole stage, so any drawing of the GPU list would show here.
  EXPECT_NE(px->getPixel32(30, 30), 0xFF0000FFu);  // no GPU list
}

TEST(NativeStage, ExactFitStretchesTheContentOverTheOutput) {
  native::NativeStage stage(200, 100);
  stage.setScaleMode(native::ScaleMode::ExactFit);
  stage.setContentSize(100, 100);
  // Each axis has its own scale, 200 / 100 = 2 across and 100 / 100 = 1 down, so (100, 50) becomes
  // (50, 50).
  Point p = stage.outputToStage(100, 50);
  EXPECT_DOUBLE_EQ(p.x, 50);
  EXPECT_DOUBLE_EQ(p.y, 50);
}

// A window dragged through nearby sizes keeps one upload scale, so its pages are
// not read and uploaded again on every step; shrunk pages are never smaller than drawn.
TEST(Renderer, UploadScalesChangeOnlyInStepsAndNeverBelowTheDrawScale) {
  double dragged = SdlRenderBackend::uploadScaleFor(0.701);
  // Equality is exact on purpose: even a slightly different scale would mean another upload.
  for (double s = 0.701; s <= 0.75; s += 0.007) EXPECT_EQ(SdlRenderBackend::uploadScaleFor(s), dragged) << s;
  for (double s = 0.01; s < 1; s += 0.013) {
    double up = SdlRenderBackend::uploadScaleFor(s);
    EXPECT_GE(up, s);
    // The scale may exceed the drawn size by less than one step of 0.125; the tiny extra allows
    // for rounding.
    EXPECT_LT(up, s + 0.125 + 1e-9) << s;
  }
  // Sizes of 1 and above, zero and negative values fall back to full size, and 0.95 is near enough
  // to 1 to be rounded up to it.
  const double fullSize[] = {1, 1.5, 0, -1, 0.95};
  for (double s : fullSize) EXPECT_EQ(SdlRenderBackend::uploadScaleFor(s), 1) << s;
}

}  // namespace
}  // namespace rt
