/*
 * Holds the current console in a function-local static that is never null, because setCurrent
 * replaces a null argument with a fresh recording console.
 */
#include "api/utils/PageConsole.h"

namespace api::utils {

namespace {
std::shared_ptr<PageConsole>& slot() {
  static std::shared_ptr<PageConsole> console = std::make_shared<RecordingPageConsole>();
  return console;
}
}  // namespace

PageConsole& PageConsole::current() { return *slot(); }

void PageConsole::setCurrent(std::shared_ptr<PageConsole> console) {
  slot() = console ? std::move(console) : std::make_shared<RecordingPageConsole>();
}

}  // namespace api::utils
