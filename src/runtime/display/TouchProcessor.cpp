/*
 * Keeps the list of current touches and turns each input change into one touch event for the
 * objects concerned. Input waits in queue_ until advanceTime(), or goes straight to process()
 * through processNow(). That ages the touches of the previous step, applies the change through
 * processChange(), adds the simulated second finger if wanted, then dispatches and refreshes the
 * cursor. The order matters, because ended touches must stay in current_ through their own
 * dispatch and are removed at the start of the next step.
 */
#include "runtime/display/TouchProcessor.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Runtime.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TouchEvent.h"

namespace rt {

void TouchProcessor::enqueue(int touchId, TouchPhase phase, double globalX, double globalY, bool shift, bool ctrl) {
  queue_.push_back({touchId, phase, globalX, globalY, shift, ctrl, false});
}

// The -1 coordinates are not used: process() returns from its left branch before reading them.
void TouchProcessor::enqueueMouseLeft() { queue_.push_back({kMouseId, TouchPhase::Hover, -1, -1, false, false, true}); }

void TouchProcessor::advanceTime(double) {
  // Changes queued while processing wait for the next frame.
  std::vector<Pending> batch;
  batch.swap(queue_);
  for (auto& p : batch) process(p);
}

void TouchProcessor::processNow(int touchId, TouchPhase phase, double globalX, double globalY) {
  process({touchId, phase, globalX, globalY, false, false, false});
}

Touch* TouchProcessor::find(int id) {
  for (auto& t : current_)
    if (t.id == id) return &t;
  return nullptr;
}

void TouchProcessor::process(const Pending& p) {
  std::vector<std::weak_ptr<DisplayObject>> extra;
  std::vector<int> changed;
  // Touches that ended or left the stage in the previous step are dropped now.
  std::erase_if(current_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
  // Began and Moved describe a single step, so a finger that stays down without news becomes
  // Stationary. Hover is left as it is.
  for (auto& t : current_)
    if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Moved) t.phase = TouchPhase::Stationary;

  if (p.left) {
    // The pointer left: the hovered object hears it no longer is.
    if (Touch* t = find(kMouseId); t && t->phase == TouchPhase::Hover) {
      // Saved before the erase below destroys the touch that t points to.
      extra.push_back(t->target);
      std::erase_if(current_, [](const Touch& x) { return x.id == kMouseId; });
    }
    dispatch(changed, std::move(extra), false, false);
    updateCursor();
    return;
  }

  // A hover target that changes hears it once more, without the touch on it.
  if (p.phase == TouchPhase::Hover) {
    if (Touch* t = find(p.id)) {
      auto old = t->target.lock();
      // The old target must be compared before processChange() overwrites it with the new hit.
      DisplayObject* now = stage_.hitTest({p.x, p.y});
      if (old && old.get() != now) extra.push_back(old);
    }
  }
  processChange(p.id, p.phase, p.x, p.y, changed);

  if (simulateMultitouch_ && p.id == kMouseId && p.phase != TouchPhase::Hover) {
    Touch* second = find(kSimulatedId);
    if (p.ctrl || second) {
      // Mirrors the pointer through the stage centre: on an 800 x 600 stage a press at (100, 50)
      // puts the second finger at (700, 550).
      double mx = stage_.stageWidth() - p.x, my = stage_.stageHeight() - p.y;
      if (p.shift && second && p.phase == TouchPhase::Moved) {
        // Shift moves both fingers in parallel.
        Touch* mouse = find(kMouseId);
        // The mouse touch has already taken its new position, so the difference is this step's
        // movement: a mouse going from 100 to 110 takes a second finger at 700 to 710.
        mx = second->globalX + (mouse->globalX - mouse->previousGlobalX);
        my = second->globalY + (mouse->globalY - mouse->previousGlobalY);
      }
      if (p.phase == TouchPhase::Began && p.ctrl) {
        processChange(kSimulatedId, TouchPhase::Began, mx, my, changed);
      } else if (second) {
        // Letting go of Ctrl does not drop the second finger; it follows the mouse's phase and so
        // ends with it.
        processChange(kSimulatedId, p.phase, mx, my, changed);
      }
    }
  }
  dispatch(changed, std::move(extra), p.shift, p.ctrl);
  updateCursor();
}

// Records ids rather than pointers in changed, because adding a touch to current_ can move the
// others in memory.
void TouchProcessor::processChange(int id, TouchPhase phase, double x, double y, std::vector<int>& changed) {
  double now = Runtime::instance().nowMs();
  Touch* t = find(id);
  if (!t) {
    if (phase != TouchPhase::Began && phase != TouchPhase::Hover) return;  // a move or end of nothing
    current_.push_back(Touch{});
    t = &current_.back();
    t->id = id;
    t->globalX = t->previousGlobalX = x;
    t->globalY = t->previousGlobalY = y;
  }
  // A press replaces a hover of the same pointer.
  if (phase == TouchPhase::Began && t->phase == TouchPhase::Hover) t->target.reset();
  // A hover report for a pointer that is down is ignored, or it would replace the target held
  // since the press.
  if (t->phase != TouchPhase::Hover && t->phase != TouchPhase::Ended && phase == TouchPhase::Hover) return;

  t->previousGlobalX = t->globalX;
  t->previousGlobalY = t->globalY;
  t->globalX = x;
  t->globalY = y;
  t->phase = phase;
  t->timestamp = now;

  // Moved and Ended skip the hit test, so a drag keeps its target even when the pointer is no
  // longer over it.
  if (phase == TouchPhase::Hover || phase == TouchPhase::Began) {
    DisplayObject* hit = stage_.hitTest({x, y});
    t->target = hit ? hit->weak_from_this() : std::weak_ptr<DisplayObject>();
  }
  if (phase == TouchPhase::Began) {
    // Taps close in time and place count up.
    t->tapCount = 1;
    // Each press is compared with the previous press of the same id, not with the first. Presses
    // in one spot at 0, 200 and 450 ms count 1, 2 and 3, since the gaps are 200 and 250 ms; a gap
    // above 300 ms starts again at 1.
    for (auto& last : lastTaps_) {
      if (last.id != id) continue;
      if (now - last.timestamp <= kMultitapTimeMs &&
          std::hypot(last.globalX - x, last.globalY - y) <= kMultitapDistance)
        t->tapCount = last.tapCount + 1;
    }
    std::erase_if(lastTaps_, [&](const Touch& l) { return l.id == id; });
    lastTaps_.push_back(*t);
  }
  if (std::find(changed.begin(), changed.end(), id) == changed.end()) changed.push_back(id);
}

void TouchProcessor::dispatch(const std::vector<int>& changed, std::vector<std::weak_ptr<DisplayObject>> extra,
                              bool shift, bool ctrl) {
  // Targets in order: every changed touch's target, then those that lost a hover.
  std::vector<std::shared_ptr<DisplayObject>> targets;
  auto addTarget = [&](const std::shared_ptr<DisplayObject>& o) {
    if (o && std::find(targets.begin(), targets.end(), o) == targets.end()) targets.push_back(o);
  };
  for (int id : changed)
    if (Touch* t = find(id)) addTarget(t->target.lock());
  for (auto& w : extra) addTarget(w.lock());
  if (targets.empty()) return;

  // The event takes a copy of current_, so a listener that causes more input to be processed does
  // not alter the touches it is reading.
  TouchEvent event(current_, shift, ctrl);
  for (auto& target : targets) {
    // A listener of an earlier target may have disposed of this one.
    if (target->disposed()) continue;
    // The chain is held for the whole dispatch: a listener may remove an ancestor.
    std::vector<std::shared_ptr<DisplayObject>> chain;
    for (DisplayObject* o = target.get(); o; o = o->parent()) {
      auto s = o->weak_from_this().lock();
      if (s) chain.push_back(std::move(s));
    }
    target->dispatchEvent(event);
  }
}

void TouchProcessor::updateCursor() {
  bool hand = false;
  if (Touch* t = find(kMouseId)) {
    for (auto o = t->target.lock().get(); o; o = o->parent()) {
      if (o->useHandCursor()) {
        hand = true;
        break;
      }
    }
  }
  // The state is stored before the callback runs, so handCursor() already gives the new value
  // there, and steps without a change stay silent.
  if (hand != handCursor_) {
    handCursor_ = hand;
    if (onCursorChange) onCursorChange(hand);
  }
}

}  // namespace rt
