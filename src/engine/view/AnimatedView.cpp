/*
 * Holds one clip per name and shows one at a time as its only child. The first clip added starts
 * by itself, and advanceTime moves just the current clip, dispatching its name once when it
 * completes.
 */
#include "engine/view/AnimatedView.h"

#include "runtime/core/Log.h"

namespace engine {

void AnimatedView::addAnimation(const std::string& name, std::vector<rt::TexturePtr> frames, double fps, bool loop) {
  if (frames.empty()) {
    rt::log("AnimatedView: animation \"" + name + "\" has no frames");
    return;
  }
  auto clip = std::make_shared<rt::MovieClip>(std::move(frames), fps);
  clip->setLoop(loop);
  clip->setName(name);
  clips_[name] = clip;
  if (current_.empty()) playAnimation(name);
}

void AnimatedView::playAnimation(const std::string& name) {
  auto it = clips_.find(name);
  if (it == clips_.end()) return;
  removeChildren();
  current_ = name;
  reported_ = false;
  it->second->setCurrentFrame(0);
  it->second->play();
  addChild(it->second);
}

rt::MovieClipPtr AnimatedView::clip(const std::string& name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second;
}

void AnimatedView::advanceTime(double seconds) {
  auto it = clips_.find(current_);
  if (it == clips_.end()) return;
  auto clip = it->second;
  clip->advanceTime(seconds);
  if (!reported_ && clip->isComplete()) {
    // Set before the dispatch, so a handler that starts another animation can reset it without
    // being overwritten.
    reported_ = true;
    // A copy, because a handler calling playAnimation changes current_ while later handlers still
    // read the name.
    std::string name = current_;
    complete_.dispatch(name);
  }
}

}  // namespace engine
