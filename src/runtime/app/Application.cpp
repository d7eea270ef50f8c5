#include "runtime/app/Application.h"

#include <SDL.h>

#include <filesystem>

#include "runtime/core/Log.h"
#include "runtime/core/Runtime.h"
#include "runtime/platform/SdlPlatform.h"

namespace rt {

Application* Application::current_ = nullptr;

Application::Application(Options options, std::string title) : options_(std::move(options)), title_(std::move(title)) {
  current_ = this;
}

Application::~Application() {
  if (window_) SDL_DestroyWindow(window_);
  if (sdlStarted_) SDL_Quit();
  if (current_ == this) current_ = nullptr;
}

namespace {
std::string defaultDataDir() {
  char* base = SDL_GetBasePath();
  std::string dir = base ? std::string(base) + "data" : "data";
  SDL_free(base);
  return dir;
}

std::string defaultUserDir(const std::string& title) {
  char* pref = SDL_GetPrefPath("pogglewood", title.c_str());
  std::string dir = pref ? pref : "user";
  SDL_free(pref);
  return dir;
}
}  // namespace

bool Application::start() {
  Runtime& runtime = Runtime::instance();
  runtime.setHeadless(options_.headless);
  runtime.useVirtualClock(options_.headless);
  if (options_.seed) runtime.random().seed(*options_.seed);

  if (options_.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  Uint32 flags = SDL_INIT_TIMER | SDL_INIT_EVENTS | (options_.headless ? 0 : SDL_INIT_VIDEO);
  if (SDL_Init(flags) != 0) {
    log(std::string("SDL could not start: ") + SDL_GetError());
    return false;
  }
  sdlStarted_ = true;

  runtime.setDataDir(options_.dataDir ? *options_.dataDir : defaultDataDir());
  runtime.setUserDir(options_.userDir ? *options_.userDir : defaultUserDir(title_));
  std::error_code ec;
  std::filesystem::create_directories(runtime.userDir(), ec);

  auto platform = std::make_shared<SdlPlatform>();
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
  running_ = true;
  return true;
}

void Application::pumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) quit(0);
    if (e.type == SDL_WINDOWEVENT) {
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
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
  Runtime& runtime = Runtime::instance();
  pumpEvents();
  double fps = runtime.frameRate() > 0 ? runtime.frameRate() : 30;
  runtime.runFrame(1.0 / fps);
  if (runtime.virtualClock()) runtime.advanceVirtualClock(1000.0 / fps);
  ++framesRun_;
  if (options_.frames >= 0 && framesRun_ >= options_.frames) running_ = false;
  return running_;
}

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
      next = std::max(next + 1000.0 / fps, now - 1000.0 / fps);
    }
    frame();
  }
  stopping_.dispatch();
  return exitCode_;
}

}  // namespace rt
