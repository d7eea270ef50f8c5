#include "runtime/app/FrameStats.h"

#include <chrono>
#include <cstdio>

namespace rt {

std::unique_ptr<FrameStats> FrameStats::open(const std::string& path) {
  std::ofstream out(path, std::ios::trunc);
  if (!out) return nullptr;
  out << "frame,end_clock_ms,work_ms,drawn,screen\n";
  return std::unique_ptr<FrameStats>(new FrameStats(std::move(out)));
}

void FrameStats::record(std::int64_t frame, double endClockMs, double workMs, bool drawn, const std::string& screen) {
  char numbers[96];
  std::snprintf(numbers, sizeof numbers, "%lld,%.3f,%.3f,%d,", static_cast<long long>(frame), endClockMs, workMs,
                drawn ? 1 : 0);
  // Screen names are identifiers; a comma or quote would still not break the row.
  std::string name;
  for (char c : screen) name += (c == ',' || c == '"' || c == '\n') ? '_' : c;
  // Out at once: the file can be read while the program runs, and survives a kill.
  out_ << numbers << name << std::endl;
}

bool FrameStats::close() {
  out_.flush();
  bool ok = static_cast<bool>(out_);
  out_.close();
  return ok;
}

double FrameStats::clockMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace rt
