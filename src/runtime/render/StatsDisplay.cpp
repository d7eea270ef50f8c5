/*
 * Shows a translucent panel whose text is rewritten once half a second of drawn frames has
 * gathered. The frame rate is the average over that time, while memory and draw calls are those of
 * the refreshing frame.
 */
#include "runtime/render/StatsDisplay.h"

#include <unistd.h>

#include <cmath>
#include <fstream>

#include "runtime/display/Quad.h"
#include "runtime/display/TextField.h"

namespace rt {

namespace {
constexpr double kRefresh = 0.5;

// Resident memory in megabytes (0 where the system does not tell).
double residentMegabytes() {
  long pages = 0, resident = 0;
  std::ifstream statm("/proc/self/statm");
  if (!(statm >> pages >> resident)) return 0;
  // The second field of statm counts pages: 25600 pages of 4096 bytes are 100 megabytes.
  return double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}
}  // namespace

StatsDisplay::StatsDisplay()
    : background_(std::make_shared<Quad>(kWidth, kHeight, 0x000000)),
      text_(std::make_shared<TextField>(kWidth - 4, kHeight, "FPS: -\nMEM: -\nDRW: -")) {
  background_->setAlpha(0.75);
  text_->setFontSize(8);
  text_->setColor(0xFFFFFF);
  text_->setHAlign(HAlign::Left);
  text_->setPosition(2, 0);
  addChild(background_);
  addChild(text_);
  setTouchable(false);
}

void StatsDisplay::frameDrawn(double seconds, int drawCalls) {
  elapsed_ += seconds;
  ++frames_;
  if (elapsed_ < kRefresh) return;
  char line[96];
  // 31 frames in 0.51 seconds make 60.8, shown as 61.
  std::snprintf(line, sizeof line, "FPS: %.0f\nMEM: %.1f\nDRW: %d", std::round(frames_ / elapsed_),
                residentMegabytes(), drawCalls);
  text_->setText(line);
  elapsed_ = 0;
  frames_ = 0;
}

const std::string& StatsDisplay::text() const { return text_->text(); }

}  // namespace rt
