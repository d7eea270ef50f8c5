#include "runtime/core/Log.h"

#include <cstdio>

namespace rt {

Log& Log::instance() {
  static Log log;
  return log;
}

void Log::write(const std::string& line) {
  if (capture_) captured_.push_back(line);
  if (sink_) {
    sink_(line);
    return;
  }
  // Flushed per line: a run stopped by a signal or a crash, or written to a file, keeps every line.
  std::fputs(line.c_str(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

Log::Sink Log::setSink(Sink sink) {
  Sink old = std::move(sink_);
  sink_ = std::move(sink);
  return old;
}

bool Log::contains(const std::string& fragment) const {
  for (auto& l : captured_)
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace rt
