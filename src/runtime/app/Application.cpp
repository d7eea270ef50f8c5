/*
 * Carries the program from start to exit: it opens SDL, locks the user folder, makes the window,
 * renderer and optional script and statistics, then drives frames until running_ is cleared.
 * start() must succeed before run(), as nothing else sets running_. Each frame goes through
 * frame(), which takes in events and script input before the runtime advances; run() and, in a
 * page, browserTick() decide when it is called. Polled SDL events and the script's key presses
 * leave through the same sdlEvent_ signal.
 */
#include "runtime/app/Application.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "runtime/app/FrameStats.h"
#include "runtime/app/ScriptDriver.h"
#include "runtime/core/Log.h"
#include "runtime/core/Runtime.h"
#include "runtime/io/FolderLock.h"
#include "runtime/platform/SdlPlatform.h"
#include "runtime/platform/WebPlatform.h"
#include "runtime/render/NullRenderBackend.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/SdlRenderBackend.h"

namespace rt {

Application* Application::current_ = nullptr;

Application::Application(Options options, std::string title) : options_(std::move(options)), title_(std::move(title)) {
  current_ = this;
}

// The order matters: the script's hooks keep a plain pointer to the renderer and its stage, and
// the renderer's backend was made for the window, so each goes before what it depends on. SDL
// itself closes last, and only if SDL_Init succeeded.
Application::~Application() {
  script_.reset();
  renderer_.reset();
  if (window_) SDL_DestroyWindow(window_);
  if (sdlStarted_) SDL_Quit();
  // An application constructed later has already taken over current_, and its pointer must survive
  // this one's end.
  if (current_ == this) current_ = nullptr;
}

namespace {
#ifdef __EMSCRIPTEN__
// The data package is preloaded at /data; /save/<program> is the page's
// persistent folder (runtime/web/userfiles.js mounts it by the script's name,
// which is the program's, and reads it back before main runs).
std::string defaultDataDir() { return "/data"; }
std::string defaultUserDir(const std::string& title) { return "/save/" + title; }
bool hasDisplay() { return true; }
#else
std::string defaultDataDir() {
  char* base = SDL_GetBasePath();
  std::string dir = base ? std::string(base) + "data" : "data";
  SDL_free(base);
  return dir;
}

// The driver name is null when video was never initialised, which also counts as no display.
bool hasDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

std::string defaultUserDir(const std::string& title) {
  char* pref = SDL_GetPrefPath("pogglewood", title.c_str());
  std::string dir = pref ? pref : "user";
  SDL_free(pref);
  return dir;
}
#endif
}  // namespace

bool Application::start() {
  Runtime& runtime = Runtime::instance();
  runtime.setHeadless(options_.headless);
  // On the virtual clock, time moves by the fixed step that frame() adds, not by how long the work
  // takes.
  runtime.useVirtualClock(options_.headless);
  if (options_.seed) runtime.random().seed(*options_.seed);

  if (options_.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  Uint32 flags = SDL_INIT_TIMER | SDL_INIT_EVENTS | (options_.headless ? 0 : SDL_INIT_VIDEO);
  if (SDL_Init(flags) != 0) {
    log(std::string("SDL could not start: ") + SDL_GetError());
    return false;
  }
  sdlStarted_ = true;
  // Without a display SDL falls back to a driver that draws nowhere: a window nobody sees.
  if (!options_.headless && !hasDisplay()) {
    log(std::string("No display for a window (video driver ") + SDL_GetCurrentVideoDriver() +
        "): set DISPLAY or WAYLAND_DISPLAY, or run with --headless");
    return false;
  }

  std::error_code ec;
  // Only a folder named on the command line is checked; the default one is used as it is.
  if (options_.dataDir && !std::filesystem::is_directory(*options_.dataDir, ec)) {
    log("The data folder " + *options_.dataDir + " does not exist");
    return false;
  }
  runtime.setDataDir(options_.dataDir ? *options_.dataDir : defaultDataDir());
  runtime.setUserDir(options_.userDir ? *options_.userDir : defaultUserDir(title_));
  std::filesystem::create_directories(runtime.userDir(), ec);
  // Two outcomes are kept apart: a folder held by another instance ends the start, while a lock
  // that fails for another reason is logged and the program runs on without it.
  bool inUse = false;
  std::string lockError;
  userDirLock_ = FolderLock::acquire(runtime.userDir(), inUse, lockError);
  if (inUse) {
    log("Another instance is using the user folder " + runtime.userDir() + "; exiting");
    return false;
  }
  if (!userDirLock_) log("User folder not locked: " + lockError);

#ifdef __EMSCRIPTEN__
  auto platform = std::make_shared<WebPlatform>();
#else
  auto platform = std::make_shared<SdlPlatform>();
#endif
  if (!options_.headless) {
    Uint32 wflags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.fullscreen) wflags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1364, 768, wflags);
    if (!window_) {
      log(std::string("Window could not open: ") + SDL_GetError());
      return false;
    }
    platform->setWindow(window_);
    runtime.setPlatform(platform);
  }
  // The renderer must come first, since startScript() takes its stage; the first failure skips the
  // rest and leaves running_ false.
  if (!startRenderer() || !startScript() || !startFrameStats()) return false;
  running_ = true;
  return true;
}

namespace {
constexpr int kDesignWidth = 1364;
constexpr int kDesignHeight = 768;

// The largest centred rectangle of the design's proportions inside the output.
Rectangle fitDesign(int w, int h) {
  // The smaller ratio wins, so neither side overflows. For a 1920 x 1080 output the ratios are
  // about 1.408 and 1.406; the height decides, giving a rectangle 1918 wide and 1080 high at x 1,
  // y 0.
  double s = std::min(double(w) / kDesignWidth, double(h) / kDesignHeight);
  double vw = kDesignWidth * s, vh = kDesignHeight * s;
  return {std::round((w - vw) / 2), std::round((h - vh) / 2), std::round(vw), std::round(vh)};
}
}  // namespace

bool Application::startRenderer() {
  std::unique_ptr<RenderBackend> backend;
  if (options_.headless) {
    if (options_.renderer == "null")
      backend = std::make_unique<NullRenderBackend>(kDesignWidth, kDesignHeight);
    else
      backend = SdlRenderBackend::forSurface(kDesignWidth, kDesignHeight);
  } else {
#ifdef __EMSCRIPTEN__
    // A page's GPU context is WebGL; without it only the native list is drawn.
    backend = SdlRenderBackend::forWindow(window_, options_.renderer == "software", true);
#else
    backend = SdlRenderBackend::forWindow(window_, options_.renderer == "software");
#endif
  }
  // A backend that failed still gives a renderer: it reports a context error.
  renderer_ = std::make_unique<Renderer>(std::move(backend), kDesignWidth, kDesignHeight);
  Renderer* r = renderer_.get();
  if (window_) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    int ow = r->backend().outputWidth();
    // On a high-density display the output has more pixels than the window has units: 2728 pixels
    // for a 1364 wide window give a ratio of 2. A zero size on either side leaves the ratio
    // untouched.
    if (ww > 0 && ow > 0) r->setPixelRatio(double(ow) / ww);
  }
  r->setViewPort(fitDesign(r->backend().outputWidth(), r->backend().outputHeight()));
  sdlEvent_.add([r](const SDL_Event& e) { r->handleSdlEvent(e); });
  return true;
}

bool Application::startScript() {
  if (!options_.script) return true;
  Renderer* r = renderer_.get();
  ScriptDriver::Hooks hooks;
  hooks.touch = ScriptDriver::stageTouch(r->stage());
  // Press and release are dispatched straight to the listeners within one call, without passing
  // through SDL's queue, so pumpEvents() never sees them.
  hooks.key = [this](const std::string& name) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = SDL_GetKeyFromName(name.c_str());
    e.key.keysym.scancode = SDL_GetScancodeFromKey(e.key.keysym.sym);
    sdlEvent_.dispatch(e);
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    sdlEvent_.dispatch(e);
  };
  hooks.screenshot = [r](const std::string& file) { return r->saveScreenshot(file); };
  hooks.quit = [this] { quit(0); };
  script_ = std::make_unique<ScriptDriver>(std::move(hooks));
  return script_->load(*options_.script);
}

bool Application::startFrameStats() {
  if (!options_.frameStats) return true;
  frameStats_ = FrameStats::open(*options_.frameStats);
  if (!frameStats_) log("Frame statistics cannot be written to " + *options_.frameStats);
  return frameStats_ != nullptr;
}

// A frame counts as drawn when the renderer's paint counter moved since frame() began; without a
// screen name function the last column stays empty.
void Application::recordFrame(double began, std::uint64_t drawnBefore) {
  double ended = FrameStats::clockMs();
  bool drawn = renderer_ && renderer_->framesPainted() != drawnBefore;
  frameStats_->record(framesRun_, ended, ended - began, drawn, screenName_ ? screenName_() : std::string());
}

void Application::setRunInBackground(bool on) {
  runInBackground_ = on;
  SDL_SetHint(SDL_HINT_ANDROID_BLOCK_ON_PAUSE, on ? "0" : "1");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, on ? "0" : "1");
}

void Application::pumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) quit(0);
    if (e.type == SDL_APP_WILLENTERBACKGROUND) suspended_.dispatch();
    if (e.type == SDL_WINDOWEVENT) {
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
          // Minimising can report both a lost focus and a minimised window. active_ lets only the
          // first of them through, so listeners get one deactivated() for each activated().
          if (active_) {
            active_ = false;
            deactivated_.dispatch();
          }
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
          if (!active_) {
            active_ = true;
            activated_.dispatch();
          }
          break;
        default:
          break;
      }
    }
    sdlEvent_.dispatch(e);
  }
}

bool Application::frame() {
  if (!running_) return false;
  double began = frameStats_ ? FrameStats::clockMs() : 0;
  std::uint64_t drawnBefore = renderer_ ? renderer_->framesPainted() : 0;
  Runtime& runtime = Runtime::instance();
  // Events and the script step come before runFrame(), so input reaches the runtime in the same
  // frame it arrives.
  pumpEvents();
  if (script_) script_->step();
  // A frame rate of 0 would divide by zero below, so a direct call then steps by 1/30 second.
  double fps = runtime.frameRate() > 0 ? runtime.frameRate() : 30;
  runtime.runFrame(1.0 / fps);
  if (renderer_) renderer_->endOfFrame();
  if (runtime.virtualClock()) runtime.advanceVirtualClock(1000.0 / fps);
  ++framesRun_;
  if (frameStats_) recordFrame(began, drawnBefore);
  if (options_.frames >= 0 && framesRun_ >= options_.frames) running_ = false;
  return running_;
}

#ifdef __EMSCRIPTEN__
int Application::run() {
  // The browser calls back once per display refresh and the program outlives
  // main; frames are paced to the frame rate here.
  emscripten_set_main_loop_arg([](void* self) { static_cast<Application*>(self)->browserTick(); }, this, 0, false);
  return 0;
}

void Application::browserTick() {
  if (!running_) {
    emscripten_cancel_main_loop();
    stopping_.dispatch();
    return;
  }
  double fps = Runtime::instance().frameRate();
  // The program is paused: events are still handled so it can wake up, and clearing nextFrameAt_
  // makes the first frame afterwards start a fresh schedule.
  if (fps <= 0) {
    pumpEvents();
    nextFrameAt_ = 0;
    return;
  }
  double now = emscripten_get_now();
  // A millisecond of slack for the refresh's jitter, so 30 frames a second
  // on a 60 Hz display is every second refresh and not every third.
  if (nextFrameAt_ > 0 && now + 1 < nextFrameAt_) return;
  // The next time is counted from the planned one, not from now, so small delays do not add up.
  // After a long stall the second term takes over: at 30 frames a second the plan lags now by at
  // most 33.3 ms, and the missed frames are not replayed.
  nextFrameAt_ = nextFrameAt_ > 0 ? std::max(nextFrameAt_ + 1000.0 / fps, now - 1000.0 / fps) : now + 1000.0 / fps;
  frame();
}
#else
int Application::run() {
  Runtime& runtime = Runtime::instance();
  double next = static_cast<double>(SDL_GetTicks64());
  while (running_) {
    if (!options_.headless) {
      // Frame rate 0 (deactivated): only events are handled, slowly.
      double fps = runtime.frameRate();
      if (fps <= 0) {
        pumpEvents();
        SDL_Delay(50);
        next = static_cast<double>(SDL_GetTicks64());
        continue;
      }
      double now = static_cast<double>(SDL_GetTicks64());
      if (now < next) SDL_Delay(static_cast<Uint32>(next - now));
      // Same pacing as in the browser: if 1000 was planned but it is already 6000, the next frame
      // is due at about 5967, not 1033, so the loop does not race through five seconds of frames.
      next = std::max(next + 1000.0 / fps, now - 1000.0 / fps);
    }
    frame();
  }
  // The late failures below set the exit code to 1 only while it is still 0, so a code given to
  // quit() is kept. The screenshot is written while the renderer and SDL are still open.
  if (options_.screenshot && renderer_ && !renderer_->saveScreenshot(*options_.screenshot) && exitCode_ == 0)
    exitCode_ = 1;
  if (script_ && script_->failed() && exitCode_ == 0) exitCode_ = 1;
  if (frameStats_ && !frameStats_->close()) {
    log("Frame statistics cannot be written to " + *options_.frameStats);
    if (exitCode_ == 0) exitCode_ = 1;
  }
  stopping_.dispatch();
  return exitCode_;
}
#endif

}  // namespace rt
