#pragma once
// An image that shows a sequence of textures at a frame rate. A looping clip
// wraps; a non-looping one stops on its last frame and raises "complete".
#include <vector>

#include "runtime/display/Animatable.h"
#include "runtime/display/Image.h"

namespace rt {

class MovieClip : public Image, public Animatable {
 public:
  // `frames` must not be empty.
  MovieClip(std::vector<TexturePtr> frames, double fps = 12);

  int numFrames() const { return static_cast<int>(frames_.size()); }
  const std::vector<TexturePtr>& frames() const { return frames_; }
  double fps() const { return fps_; }
  void setFps(double fps);
  bool loop() const { return loop_; }
  void setLoop(bool on) { loop_ = on; }
  bool isPlaying() const { return playing_; }
  // A non-looping clip that reached its end.
  bool isComplete() const { return !loop_ && !playing_ && current_ == numFrames() - 1 && time_ >= totalTime(); }
  void play();
  // Stops where it stands.
  void stop() { playing_ = false; }
  int currentFrame() const { return current_; }
  // Shows a frame (clamped) and restarts the frame time there.
  void setCurrentFrame(int frame);
  double totalTime() const { return fps_ > 0 ? frames_.size() / fps_ : 0; }

  void advanceTime(double seconds) override;

 private:
  std::vector<TexturePtr> frames_;
  double fps_;
  bool loop_ = true;
  bool playing_ = true;
  int current_ = 0;
  double time_ = 0;  // seconds into the sequence
};

using MovieClipPtr = std::shared_ptr<MovieClip>;

}  // namespace rt
