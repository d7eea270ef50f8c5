#pragma once
// A library symbol's clip: its own pictures (one shown at a time, below the
// children) and its named children. Frames are counted from 0.
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Image.h"

namespace tandril::depositary {

class SymbolClip : public rt::Sprite {
 public:
  struct Frame {
    rt::TexturePtr texture;
    double x = 0;  // the picture's untrimmed top-left corner in the clip
    double y = 0;
  };

  explicit SymbolClip(std::vector<Frame> frames);

  // At least 1: a clip without pictures is one frame of its children.
  int totalFrames() const { return frames_.empty() ? 1 : static_cast<int>(frames_.size()); }
  int currentFrame() const { return current_; }
  // Shows a frame (clamped to the clip's frames).
  void gotoFrame(int frame);

 private:
  std::vector<Frame> frames_;
  rt::ImagePtr picture_;
  int current_ = 0;
};

}  // namespace tandril::depositary
