/*
 * Plays a texture sequence by elapsed time: advanceTime moves time_, derives current_ from it and
 * swaps the inherited image's texture when the frame changes. The setters keep both in step, so
 * that time_ * fps_ stays within the current frame.
 */
#include "runtime/display/MovieClip.h"

#include <algorithm>
#include <cmath>

namespace rt {

MovieClip::MovieClip(std::vector<TexturePtr> frames, double fps)
    : Image(frames.empty() ? nullptr : frames.front()), frames_(std::move(frames)), fps_(fps > 0 ? fps : 12) {}

void MovieClip::setFps(double fps) {
  if (fps <= 0) return;
  // Keep the current frame and the share of it already shown.
  double inFrame = time_ * fps_ - current_;
  fps_ = fps;
  time_ = (current_ + std::clamp(inFrame, 0.0, 1.0)) / fps_;
}

void MovieClip::play() {
  if (!loop_ && current_ == numFrames() - 1 && time_ >= totalTime()) time_ = 0, current_ = 0;
  playing_ = true;
  if (!frames_.empty()) setTexture(frames_[current_]);
}

void MovieClip::setCurrentFrame(int frame) {
  if (frames_.empty()) return;
  current_ = std::clamp(frame, 0, numFrames() - 1);
  time_ = current_ / fps_;
  setTexture(frames_[current_]);
}

void MovieClip::advanceTime(double seconds) {
  if (!playing_ || disposed() || frames_.empty() || seconds <= 0) return;
  double total = totalTime();
  time_ += seconds;
  bool completed = false;
  if (time_ >= total) {
    if (loop_) {
      time_ = std::fmod(time_, total);
    } else {
      time_ = total;
      playing_ = false;
      completed = true;
    }
  }
  // The small addition keeps a product such as 2.9999999999 on frame 3 instead of 2. The cap holds
  // a finished clip, whose time_ equals the total, on its last frame.
  int frame = std::min(static_cast<int>(std::floor(time_ * fps_ + 1e-9)), numFrames() - 1);
  if (frame != current_) {
    current_ = frame;
    setTexture(frames_[current_]);
  }
  // Raised last, so a listener that restarts the clip is not overwritten.
  if (completed) dispatchEventWith("complete");
}

}  // namespace rt
