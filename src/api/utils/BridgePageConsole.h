#pragma once
// The page console of a browser build: "console.<level>" called through the
// page's scripting bridge. Installed when the program starts in a web page.
#include "api/utils/PageConsole.h"

namespace api::utils {

class BridgePageConsole : public PageConsole {
 public:
  bool available() override;
  void call(const std::string& level, const Value& argument) override;
};

}  // namespace api::utils
