/*
 * Forwards a console call to the current page as a one-element argument array, and throws when
 * there is no page, which FireBugConsole's send catches.
 */
#include "api/utils/BridgePageConsole.h"

#include <stdexcept>

#include "api/classes/PageEngineLoader.h"
#include "runtime/platform/PageBridge.h"

namespace api::utils {

bool BridgePageConsole::available() { return rt::PageBridge::current() != nullptr; }

void BridgePageConsole::call(const std::string& level, const Value& argument) {
  auto page = rt::PageBridge::current();
  if (!page) throw std::runtime_error("no page to log to");
  page->call("console." + level, rt::Record::array({classes::toPageValue(argument)}));
}

}  // namespace api::utils
