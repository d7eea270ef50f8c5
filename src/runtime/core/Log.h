#pragma once
// The log sink: every log line of the program passes through here.
#include <functional>
#include <string>
#include <vector>

namespace rt {

class Log {
 public:
  using Sink = std::function<void(const std::string&)>;

  static Log& instance();

  void write(const std::string& line);
  // Replaces the output (default: standard output). Returns the previous sink.
  Sink setSink(Sink sink);
  // Keeps the last lines written, for tests and the log panel.
  void setCapture(bool on) { capture_ = on; if (!on) captured_.clear(); }
  const std::vector<std::string>& captured() const { return captured_; }
  void clearCaptured() { captured_.clear(); }
  bool contains(const std::string& fragment) const;

 private:
  Sink sink_;
  bool capture_ = false;
  std::vector<std::string> captured_;
};

inline void log(const std::string& line) { Log::instance().write(line); }

}  // namespace rt
