#pragma once
// The web page's console as the portal logging reaches it: a browser build
// calls the page's "console.<level>" functions through its scripting bridge;
// tests and the desktop use the recording console, which keeps the calls.
#include <memory>
#include <string>
#include <vector>

#include "api/Value.h"

namespace api::utils {

class PageConsole {
 public:
  virtual ~PageConsole() = default;
  // Whether the page can be reached at all.
  virtual bool available() = 0;
  // Calls "console.<level>" with one argument; may throw (the caller ignores it).
  virtual void call(const std::string& level, const Value& argument) = 0;

  // The console in use (a recording console until one is set).
  static PageConsole& current();
  static void setCurrent(std::shared_ptr<PageConsole> console);
};

class RecordingPageConsole : public PageConsole {
 public:
  struct Call {
    std::string level;
    Value argument;
  };
  bool availableAnswer = true;
  int availabilityQuestions = 0;
  std::vector<Call> calls;

  bool available() override {
    ++availabilityQuestions;
    return availableAnswer;
  }
  void call(const std::string& level, const Value& argument) override { calls.push_back({level, argument}); }
};

}  // namespace api::utils
