#pragma once
// Turns pointer input in stage coordinates into touches and touch events.
// Input is queued and processed once per GPU frame (or at once with
// processNow); a touch keeps the object it began on as its target until it
// ends; hit tests honour visible and touchable, not alpha. With simulated
// multitouch a mouse press with Ctrl held adds a second finger mirrored through
// the stage centre (Shift as well: moved in parallel).
#include <functional>
#include <memory>
#include <vector>

#include "runtime/display/Touch.h"

namespace rt {

class Stage;

class TouchProcessor {
 public:
  explicit TouchProcessor(Stage& stage) : stage_(stage) {}

  // Queues one state change of a touch (stage coordinates).
  void enqueue(int touchId, TouchPhase phase, double globalX, double globalY, bool shift = false,
               bool ctrl = false);
  // The mouse left the window: a hovering pointer hovers nothing.
  void enqueueMouseLeft();
  // Processes the queue (once per GPU frame).
  void advanceTime(double seconds);
  // Queues and processes one change at once (tests, scripts).
  void processNow(int touchId, TouchPhase phase, double globalX, double globalY);
  void clearQueue() { queue_.clear(); }
  std::size_t queued() const { return queue_.size(); }

  bool simulateMultitouch() const { return simulateMultitouch_; }
  void setSimulateMultitouch(bool on) { simulateMultitouch_ = on; }

  const std::vector<Touch>& currentTouches() const { return current_; }
  // Whether the object under the mouse (or an ancestor) asks for the hand cursor.
  bool handCursor() const { return handCursor_; }
  // Called when the hand cursor state changes.
  std::function<void(bool)> onCursorChange;

  static constexpr int kMouseId = 0;
  static constexpr int kSimulatedId = 1;
  static constexpr double kMultitapTimeMs = 300;
  static constexpr double kMultitapDistance = 25;

 private:
  struct Pending {
    int id;
    TouchPhase phase;
    double x, y;
    bool shift, ctrl;
    bool left;
  };
  void process(const Pending& p);
  void processChange(int id, TouchPhase phase, double x, double y, std::vector<int>& changed);
  Touch* find(int id);
  void dispatch(const std::vector<int>& changed, std::vector<std::weak_ptr<DisplayObject>> extra, bool shift,
                bool ctrl);
  void updateCursor();

  Stage& stage_;
  std::vector<Pending> queue_;
  std::vector<Touch> current_;
  std::vector<Touch> lastTaps_;
  bool simulateMultitouch_ = false;
  bool handCursor_ = false;
};

}  // namespace rt
