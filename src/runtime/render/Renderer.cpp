/*
 * Runs the stage through a recording painter and shows the result when it differs from what was
 * last presented. The runtime's animation phase calls advance(), which handles touches and then
 * animations; its draw phase calls render(), which builds a list, compares it with the presented
 * one and paints it if needed. endOfFrame() draws when nothing did so earlier in the frame.
 * handleSdlEvent() turns pointer input into stage coordinates and queues it for the touch
 * processor. Native content is drawn over the stage and keeps drawing while the renderer is
 * stopped.
 */
#include "runtime/render/Renderer.h"

#include <SDL.h>

#include <chrono>

#include "runtime/core/Log.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/TextureSource.h"
#include "runtime/render/StatsDisplay.h"

namespace rt {

Renderer* Renderer::current_ = nullptr;
bool Renderer::multitouchEnabled_ = false;

Renderer::Renderer(std::unique_ptr<RenderBackend> backend, int stageWidth, int stageHeight)
    : backend_(std::move(backend)),
      stage_(std::make_shared<Stage>(stageWidth, stageHeight)),
      native_(std::make_shared<native::NativeStage>(backend_ ? backend_->outputWidth() : stageWidth,
                                                    backend_ ? backend_->outputHeight() : stageHeight)),
      painter_(backend_.get()),
      viewPort_{0, 0, double(stageWidth), double(stageHeight)},
      runtime_(&Runtime::instance()) {
  // The newest renderer becomes the target of the delivery hook, which captures no object and does
  // nothing once current_ is null.
  current_ = this;
  painter_.setRecording(true);
  // Pages decoded in the background go to the device as they arrive, so their
  // CPU copy can go before anything draws them.
  TextureSource::setDeliveryHook([](TextureSource& source) {
    if (current_ && current_->backend_) current_->backend_->prepare(source);
  });
  // The callbacks hold this token beside the raw this pointer and check it first, since the
  // runtime or the stage may outlive the renderer.
  LifeToken alive = life_.token();
  animationSlot_ = runtime_->gpuPhase(GpuPhase::Animation).add([this, alive](double dt) {
    if (!alive.expired()) advance(dt);
  });
  drawSlot_ = runtime_->gpuPhase(GpuPhase::Draw).add([this, alive](double) {
    if (!alive.expired() && started_) render();
  });
  stage_->touchProcessor().onCursorChange = [this, alive](bool hand) {
    if (!alive.expired()) applyCursor(hand);
  };
  // The context is reported one frame later, as a device would.
  bool ok = backend_ && backend_->valid();
  // Waiting a frame lets the creator attach handlers to both signals after the constructor
  // returns.
  runtime_->nativeDelays().request(
      [this, ok] {
        if (ok)
          contextCreated_.dispatch();
        else
          contextError_.dispatch();
      },
      1, alive);
}

Renderer::~Renderer() {
  life_.end();
  // Another runtime may have become the instance since construction; the stored pointer is used
  // here only while it is still the current one.
  if (started_ && &Runtime::instance() == runtime_) runtime_->setGpuRunning(false);
  if (&Runtime::instance() == runtime_) {
    runtime_->gpuPhase(GpuPhase::Animation).remove(animationSlot_);
    runtime_->gpuPhase(GpuPhase::Draw).remove(drawSlot_);
  }
  if (handCursor_) SDL_FreeCursor(static_cast<SDL_Cursor*>(handCursor_));
  stage_->touchProcessor().onCursorChange = nullptr;
  if (current_ == this) current_ = nullptr;
}

void Renderer::showStats(bool on, const std::string& horizontal, const std::string& vertical) {
  if (!on) {
    stats_.reset();
    // Dropping the time keeps the hidden period from counting as one long frame when the panel
    // returns.
    lastStatsFrame_.reset();
    return;
  }
  if (!stats_) stats_ = std::make_shared<StatsDisplay>();
  // On an 800-wide stage a 100-wide panel lands at 350 for center and 700 for right; words not
  // tested here give 0.
  auto place = [](const std::string& align, double stage, double size) {
    if (align == "center") return (stage - size) / 2;
    if (align == "right" || align == "bottom") return stage - size;
    return 0.0;
  };
  stats_->setPosition(place(horizontal, stage_->stageWidth(), StatsDisplay::kWidth),
                      place(vertical, stage_->stageHeight(), StatsDisplay::kHeight));
}

void Renderer::setEnableErrorChecking(bool on) {
  errorChecking_ = on;
  if (backend_) backend_->setErrorChecking(on);
}

double Renderer::contentScale() const {
  return stage_->stageWidth() > 0 ? viewPort_.width / stage_->stageWidth() : 1;
}

void Renderer::setViewPort(const Rectangle& r) {
  if (r.x != viewPort_.x || r.y != viewPort_.y || r.width != viewPort_.width || r.height != viewPort_.height)
    repaint_ = true;
  viewPort_ = r;
  if (backend_) backend_->setDrawScale(contentScale());
}

void Renderer::start() {
  // The window's picture may be out of date after a stop, so the next frame is painted even if its
  // list matches.
  repaint_ = true;
  started_ = true;
  suspended_ = false;
  runtime_->setGpuRunning(true);
}

void Renderer::stop(bool suspendRendering) {
  started_ = false;
  suspended_ = suspendRendering;
  runtime_->setGpuRunning(false);
  // A stopped renderer takes no input.
  stage_->touchProcessor().clearQueue();
}

void Renderer::advance(double seconds) {
  if (!started_) return;
  stage_->touchProcessor().advanceTime(seconds);
  stage_->animationClock().advanceTime(seconds);
}

void Renderer::nextFrame() { render(); }

void Renderer::render() {
  if (!backend_ || !backend_->valid()) return;
  // Stopped with drawing suspended: the last frame stays, unless native content needs drawing.
  if (!started_ && suspended_ && native_->numChildren() == 0) return;
  // A frame counts as drawn even when nothing new is presented, so endOfFrame() does not build it
  // again.
  drewThisFrame_ = true;
  ++framesDrawn_;
  buildScene();
  DrawList& list = painter_.list();
  // The background colour is compared separately because it goes to clear() and is not in the
  // list.
  if (repaint_ || stage_->color() != presentedColor_ || !list.sameAs(presented_)) {
    paint(list);
    backend_->present();
    // Swaps rather than copies: the painter takes over the old buffers, and buildScene() clears
    // them next time. From here on, list refers to the previously presented frame.
    std::swap(presented_, list);
    presentedColor_ = stage_->color();
    repaint_ = false;
    ++framesPainted_;
  }
  // The panel was already drawn in buildScene(), so these figures appear in the next frame at the
  // earliest.
  if (stats_) {
    auto now = std::chrono::steady_clock::now();
    // The first frame drawn with the panel only starts its clock.
    if (lastStatsFrame_)
      stats_->frameDrawn(std::chrono::duration<double>(now - *lastStatsFrame_).count(), painter_.drawCalls());
    lastStatsFrame_ = now;
  }
}

void Renderer::buildScene() {
  // begin() does not clear the list of a recording painter, which lets both traversals below fill
  // it; it is emptied once here.
  painter_.list().clear();
  if (started_ || !suspended_) {
    double sx = stage_->stageWidth() > 0 ? viewPort_.width / stage_->stageWidth() : 1;
    double sy = stage_->stageHeight() > 0 ? viewPort_.height / stage_->stageHeight() : 1;
    // Scale first, then offset: with a view port at x 100, 1600 wide, and an 800-wide stage, x 10
    // lands at 10 * 2 + 100 = 120.
    Matrix base = Matrix::scaling(sx, sy).then(Matrix::translation(viewPort_.x, viewPort_.y));
    painter_.begin(stage_->transformationMatrix().then(base));
    stage_->render(painter_);
    if (stats_) {
      painter_.pushState(stats_->transformationMatrix(), stats_->alpha(), stats_->blendMode());
      stats_->render(painter_);
      painter_.popState();
    }
    painter_.finish();
  }
  if (native_->numChildren() > 0) {
    painter_.setSmoothingAllowed(native_->quality() >= native::Quality::High);
    painter_.begin(native_->stageToOutput());
    native_->render(painter_);
    painter_.finish();
    painter_.setSmoothingAllowed(true);
  }
}

void Renderer::paint(const DrawList& list) {
  backend_->clear(stage_->color());
  list.replay(*backend_);
}

void Renderer::endOfFrame() {
  // Covers frames in which the draw phase rendered nothing, such as those with native content
  // while the renderer is stopped.
  if (!drewThisFrame_) render();
  drewThisFrame_ = false;
}

Point Renderer::windowToStage(double x, double y) const {
  double px = x * pixelRatio_, py = y * pixelRatio_;
  double sw = stage_->stageWidth(), sh = stage_->stageHeight();
  // Undoes the base matrix: with pixel ratio 2, window x 60 is pixel 120, and (120 - 100) * 800 /
  // 1600 gives 10. An empty view port leaves output pixels unscaled.
  double vx = viewPort_.width > 0 ? (px - viewPort_.x) * sw / viewPort_.width : px;
  double vy = viewPort_.height > 0 ? (py - viewPort_.y) * sh / viewPort_.height : py;
  return {vx, vy};
}

void Renderer::handleSdlEvent(const SDL_Event& e) {
  TouchProcessor& touches = stage_->touchProcessor();
  auto mods = SDL_GetModState();
  bool shift = (mods & KMOD_SHIFT) != 0, ctrl = (mods & KMOD_CTRL) != 0;
  switch (e.type) {
    case SDL_MOUSEMOTION: {
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;  // fingers come as finger events
      Point p = windowToStage(e.motion.x, e.motion.y);
      if (!started_) return;
      touches.enqueue(TouchProcessor::kMouseId, (e.motion.state & SDL_BUTTON_LMASK) ? TouchPhase::Moved : TouchPhase::Hover,
                      p.x, p.y, shift, ctrl);
      return;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
      double ox = e.button.x * pixelRatio_, oy = e.button.y * pixelRatio_;
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      // The native list lies on top and takes the mouse first.
      if (down ? native_->mouseDown(ox, oy) : native_->mouseUp(ox, oy)) return;
      // Checked after the native list, which still gets clicks while the renderer is stopped.
      if (!started_) return;
      Point p = windowToStage(e.button.x, e.button.y);
      touches.enqueue(TouchProcessor::kMouseId, down ? TouchPhase::Began : TouchPhase::Ended, p.x, p.y, shift, ctrl);
      return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (!started_) return;
      if (!multitouchEnabled_) {
        std::int64_t finger = e.tfinger.fingerId;
        // The first finger down is followed until it lifts; other fingers are ignored meanwhile.
        if (e.type == SDL_FINGERDOWN && !primaryFinger_) primaryFinger_ = finger;
        if (primaryFinger_ != finger) return;
        if (e.type == SDL_FINGERUP) primaryFinger_.reset();
      }
      int w = backend_ ? backend_->outputWidth() : 0, h = backend_ ? backend_->outputHeight() : 0;
      // SDL gives finger positions as fractions of the window. The division cancels the pixel
      // ratio that windowToStage() multiplies in.
      Point p = windowToStage(e.tfinger.x * w / pixelRatio_, e.tfinger.y * h / pixelRatio_);
      TouchPhase phase = e.type == SDL_FINGERDOWN   ? TouchPhase::Began
                         : e.type == SDL_FINGERUP   ? TouchPhase::Ended
                                                    : TouchPhase::Moved;
      // Finger ids start above the mouse and the simulated finger.
      touches.enqueue(2 + int(e.tfinger.fingerId & 0xFFFF), phase, p.x, p.y);
      return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (!started_) return;
      stage_->dispatchEventWith(e.type == SDL_KEYDOWN ? "keyDown" : "keyUp", false,
                                Record{{"keyCode", int(e.key.keysym.sym)}, {"name", SDL_GetKeyName(e.key.keysym.sym)}});
      return;
    case SDL_WINDOWEVENT:
      // Shown, exposed, resized, moved: the window's picture may need drawing again.
      repaint_ = true;
      if (e.window.event == SDL_WINDOWEVENT_LEAVE) touches.enqueueMouseLeft();
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && backend_) {
        int w = backend_->outputWidth(), h = backend_->outputHeight();
        native_->setStageSize(w, h);
        outputResized_.dispatch(w, h);
      }
      return;
    case SDL_RENDER_DEVICE_RESET:
    case SDL_RENDER_TARGETS_RESET:
      if (backend_) backend_->deviceReset();
      repaint_ = true;
      log("The render device was reset; textures are uploaded again");
      contextLost_.dispatch();
      return;
    default:
      return;
  }
}

void Renderer::applyCursor(bool hand) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  // Created on first use and kept until the destructor; if creation fails, the default cursor is
  // used.
  if (hand && !handCursor_) handCursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  if (hand && handCursor_)
    SDL_SetCursor(static_cast<SDL_Cursor*>(handCursor_));
  else
    SDL_SetCursor(SDL_GetDefaultCursor());
}

std::shared_ptr<BitmapData> Renderer::screenshot() {
  if (!backend_ || !backend_->valid()) return nullptr;
  // Draw again without presenting: a window's presented buffer cannot be read back.
  buildScene();
  // presented_ is left alone, so the next render() still compares with the frame last presented.
  paint(painter_.list());
  return backend_->readPixels();
}

bool Renderer::saveScreenshot(const std::string& path) {
  auto pixels = screenshot();
  if (!pixels) {
    log("Error: no screenshot for '" + path + "': the renderer keeps no pixels");
    return false;
  }
  return pixels->savePng(path);
}

}  // namespace rt
