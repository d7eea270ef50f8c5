#pragma once
// The game's library symbols as the portal API makes them by class name (the
// loading indicator, the button skins). The game installs its symbol library
// at start; without one, a symbol is an empty clip of that name.
#include <functional>
#include <string>

#include "runtime/display/DisplayObject.h"

namespace api::assets {

class TelvassoApiLibrary {
 public:
  using Factory = std::function<rt::DisplayObjectPtr(const std::string& className)>;

  TelvassoApiLibrary() = delete;
  static void setFactory(Factory factory);
  // A new instance, named by its class.
  static rt::DisplayObjectPtr create(const std::string& className);
};

}  // namespace api::assets
