/*
 * Shows one frame at a time by giving a single image child a new texture and position.
 */
#include "tandril/depositary/SymbolClip.h"

#include <algorithm>

namespace tandril::depositary {

SymbolClip::SymbolClip(std::vector<Frame> frames) : frames_(std::move(frames)) {
  if (frames_.empty()) return;
  picture_ = std::make_shared<rt::Image>(frames_.front().texture);
  addChild(picture_);
  gotoFrame(0);
}

void SymbolClip::gotoFrame(int frame) {
  // With three frames, 7 becomes 2 and -1 becomes 0.
  current_ = std::clamp(frame, 0, totalFrames() - 1);
  if (!picture_) return;
  const Frame& f = frames_[static_cast<std::size_t>(current_)];
  picture_->setTexture(f.texture);
  picture_->setPosition(f.x, f.y);
}

}  // namespace tandril::depositary
