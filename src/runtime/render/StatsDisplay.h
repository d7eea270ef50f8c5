#pragma once
// The renderer's statistics panel: frames drawn per second, draw calls of the
// last frame and the process's resident memory, refreshed twice a second. The
// renderer draws it above its stage when switched on (a debugging aid).
#include <cstdint>
#include <memory>

#include "runtime/display/DisplayObjectContainer.h"

namespace rt {

class Quad;
class TextField;

class StatsDisplay : public Sprite {
 public:
  StatsDisplay();

  // One drawn frame of `seconds`, which made `drawCalls` backend calls.
  void frameDrawn(double seconds, int drawCalls);
  const std::string& text() const;

  static constexpr double kWidth = 60;
  static constexpr double kHeight = 30;

 private:
  std::shared_ptr<Quad> background_;
  std::shared_ptr<TextField> text_;
  double elapsed_ = 0;
  int frames_ = 0;
};

}  // namespace rt
