#pragma once
// The --frame-stats file: one CSV row per frame of the main loop, with the
// frame's work time (events, the runtime frame and its draw, not the wait for
// the next frame), whether it drew, and the screen it showed. The application
// writes it, a row at a time; the benchmark scripts read it, also while it runs.
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

namespace rt {

class FrameStats {
 public:
  // The file with its header line, or null when it cannot be written.
  static std::unique_ptr<FrameStats> open(const std::string& path);

  // `endClockMs`: the monotonic clock (CLOCK_MONOTONIC, shared by every
  // process of the machine) in milliseconds when the frame's work ended.
  void record(std::int64_t frame, double endClockMs, double workMs, bool drawn, const std::string& screen);
  // Writes out what is buffered; false when the file could not take it.
  bool close();

  // The monotonic clock now, in milliseconds.
  static double clockMs();

 private:
  explicit FrameStats(std::ofstream out) : out_(std::move(out)) {}
  std::ofstream out_;
};

}  // namespace rt
