#pragma once
// The GPU display list's renderer: a logical stage drawn into a viewport of the
// output (parts outside are cut off), the native list drawn above it in output
// pixels, start/stop, one-frame draws, context notices and input mapping.
// While started it processes touches and advances the animation clock in the
// Animation phase of the GPU frame and draws in the Draw phase; stopped it
// advances nothing and draws only when it was not stopped with drawing suspended.
// A frame whose draw list matches the presented one is not drawn again: the
// window keeps its picture until something in it changes.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "runtime/core/Lifetime.h"
#include "runtime/core/Signal.h"
#include "runtime/display/Rectangle.h"
#include "runtime/display/Stage.h"
#include "runtime/native/NativeStage.h"
#include "runtime/render/Painter.h"
#include "runtime/render/RenderBackend.h"

union SDL_Event;

namespace rt {

class Runtime;

class Renderer {
 public:
  Renderer(std::unique_ptr<RenderBackend> backend, int stageWidth, int stageHeight);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The renderer of the run (the last one made), or null.
  static Renderer* current() { return current_; }

  Stage& stage() { return *stage_; }
  const StagePtr& stagePtr() const { return stage_; }
  native::NativeStage& nativeStage() { return *native_; }
  RenderBackend& backend() { return *backend_; }

  // The viewport in output pixels; the content scale is its width over the stage width.
  const Rectangle& viewPort() const { return viewPort_; }
  void setViewPort(const Rectangle& r);
  double contentScale() const;

  void start();
  void stop(bool suspendRendering = false);
  bool isStarted() const { return started_; }
  // Draws one frame at once.
  void nextFrame();
  // The GPU frame's draw (the Draw phase while started); the native list always.
  void render();
  // After each runtime frame: draws when the GPU frame did not (stopped).
  void endOfFrame();

  // Set-up switches. Simulated multitouch: a mouse press with Ctrl (or Shift)
  // adds a second finger. Error checking: every draw call's result is checked
  // and failures are logged. Anti-aliasing: the level asked for; SDL's 2D
  // renderer has no multisampling, so it is kept for backends that do.
  void setSimulateMultitouch(bool on) { stage_->touchProcessor().setSimulateMultitouch(on); }
  bool simulateMultitouch() const { return stage_->touchProcessor().simulateMultitouch(); }
  void setEnableErrorChecking(bool on);
  bool enableErrorChecking() const { return errorChecking_; }
  void setAntiAliasing(int level) { antiAliasing_ = level < 0 ? 0 : level; }
  int antiAliasing() const { return antiAliasing_; }
  // Multitouch input, for every renderer: each finger is a touch of its own.
  // Off (the default), only the first finger down acts until it lifts.
  static void setMultitouchEnabled(bool on) { multitouchEnabled_ = on; }
  static bool multitouchEnabled() { return multitouchEnabled_; }

  // The statistics panel above the stage, placed by its alignment on the stage
  // ("left", "center", "right" across; "top", "center", "bottom" down); off removes it.
  void showStats(bool on, const std::string& horizontal = "left", const std::string& vertical = "top");
  const std::shared_ptr<class StatsDisplay>& statsDisplay() const { return stats_; }

  // Maps window events (mouse, touch, keys, resizes, device resets) to the stage.
  void handleSdlEvent(const SDL_Event& event);
  // Window pixels to stage coordinates through the viewport.
  Point windowToStage(double x, double y) const;
  // The ratio of output pixels to window coordinates (high-DPI windows).
  void setPixelRatio(double r) { pixelRatio_ = r; }

  // The context exists (raised on the first frame after construction) / could not be made.
  Signal<>& contextCreated() { return contextCreated_; }
  Signal<>& contextError() { return contextError_; }
  // The device was lost and textures will be uploaded again.
  Signal<>& contextLost() { return contextLost_; }
  // The output (window) changed size: width, height in pixels.
  Signal<int, int>& outputResized() { return outputResized_; }

  // The last drawn pixels (null with the null backend).
  std::shared_ptr<BitmapData> screenshot();
  bool saveScreenshot(const std::string& path);

  const Painter& painter() const { return painter_; }
  // Frames rendered, and of those the ones that reached the backend (the others
  // matched the picture already shown).
  std::uint64_t framesDrawn() const { return framesDrawn_; }
  std::uint64_t framesPainted() const { return framesPainted_; }

 private:
  void advance(double seconds);
  // Builds the frame's draw list in the painter.
  void buildScene();
  void paint(const DrawList& list);
  void applyCursor(bool hand);

  std::unique_ptr<RenderBackend> backend_;
  StagePtr stage_;
  std::shared_ptr<native::NativeStage> native_;
  Painter painter_;
  Rectangle viewPort_;
  bool started_ = false;
  bool suspended_ = false;
  bool drewThisFrame_ = false;
  double pixelRatio_ = 1;
  bool errorChecking_ = false;
  int antiAliasing_ = 0;
  std::optional<std::int64_t> primaryFinger_;
  std::shared_ptr<StatsDisplay> stats_;
  std::optional<std::chrono::steady_clock::time_point> lastStatsFrame_;  // the acting finger while multitouch is off
  std::uint64_t framesDrawn_ = 0;
  std::uint64_t framesPainted_ = 0;
  DrawList presented_;
  std::uint32_t presentedColor_ = 0;
  bool repaint_ = true;  // the shown picture may be stale or gone (start, window events, device reset)
  Signal<> contextCreated_;
  Signal<> contextError_;
  Signal<> contextLost_;
  Signal<int, int> outputResized_;
  Runtime* runtime_;
  SlotId animationSlot_ = 0;
  SlotId drawSlot_ = 0;
  void* handCursor_ = nullptr;
  Lifetime life_;
  static Renderer* current_;
  static bool multitouchEnabled_;
};

}  // namespace rt
