#pragma once
// The main loop. `frame()` runs one runtime frame and returns; `run()` paces
// frames in a window and runs them free on the virtual clock when headless.
// In a web page `run()` hands the frames to the browser and returns at once:
// the application must outlive main.
#include <functional>
#include <memory>
#include <string>

#include "runtime/app/CommandLine.h"
#include "runtime/core/Signal.h"

struct SDL_Window;
union SDL_Event;

namespace rt {

class Renderer;
class ScriptDriver;
class FolderLock;
class FrameStats;
class SdlPlatform;

class Application {
 public:
  Application(Options options, std::string title);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Opens SDL (a window unless headless); false when that fails.
  bool start();
  // Runs frames until quit or the frame limit; returns the exit code.
  int run();
  // One frame: events, then the runtime frame; false once the program should end.
  bool frame();
  void quit(int code = 0) {
    running_ = false;
    exitCode_ = code;
  }

  const Options& options() const { return options_; }
  SDL_Window* window() const { return window_; }
  std::int64_t framesRun() const { return framesRun_; }

  static Application* current() { return current_; }

  // The display renderer (made by start(); not started: the program starts it
  // once its context exists).
  Renderer* renderer() const { return renderer_.get(); }
  // The input script given by --script, or null.
  ScriptDriver* script() const { return script_.get(); }

  // Every SDL event, before the runtime frame (input, window changes).
  Signal<const SDL_Event&>& sdlEvent() { return sdlEvent_; }
  // Focus lost or minimised, and back.
  Signal<>& deactivated() { return deactivated_; }
  Signal<>& activated() { return activated_; }
  // The system is about to put the application in the background (mobile).
  Signal<>& suspended() { return suspended_; }
  // Keeps the main loop running while the application is in the background
  // (the system neither blocks it on pause nor minimises a full-screen window
  // that loses focus).
  void setRunInBackground(bool on);
  bool runsInBackground() const { return runInBackground_; }

  // The name of the screen shown, for the --frame-stats file.
  void setScreenName(std::function<std::string()> name) { screenName_ = std::move(name); }

  // After the last frame, before SDL closes.
  Signal<>& stopping() { return stopping_; }

 private:
  void pumpEvents();
#ifdef __EMSCRIPTEN__
  void browserTick();
  double nextFrameAt_ = 0;
#endif
  bool startRenderer();
  bool startScript();
  bool startFrameStats();
  void recordFrame(double began, std::uint64_t drawnBefore);

  Options options_;
  std::string title_;
  SDL_Window* window_ = nullptr;
  bool sdlStarted_ = false;
  bool running_ = false;
  bool active_ = true;
  bool runInBackground_ = false;
  int exitCode_ = 0;
  std::int64_t framesRun_ = 0;
  Signal<const SDL_Event&> sdlEvent_;
  Signal<> deactivated_;
  Signal<> activated_;
  Signal<> suspended_;
  Signal<> stopping_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<ScriptDriver> script_;
  std::unique_ptr<FolderLock> userDirLock_;
  std::unique_ptr<FrameStats> frameStats_;
  std::function<std::string()> screenName_;
  static Application* current_;
};

}  // namespace rt
