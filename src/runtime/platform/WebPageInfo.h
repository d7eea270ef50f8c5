#pragma once
// What a web page tells the program about itself: the start parameters in its
// address and the runtime identity of the browser's host. Read by WebPlatform;
// plain functions so that they run and are tested outside a browser.
#include <map>
#include <string>

namespace rt::web {

// The start parameters the game reads ("language", "log_type", "log_class")
// from the query of a page address; other names, and values whose escapes do
// not decode, are left out. The first of repeated names holds.
std::map<std::string, std::string> startParametersFromAddress(const std::string& address);

struct Identity {
  std::string version;  // "LNX 2,26,5,0": never read as Android or iOS
  std::string os;
  std::string manufacturer;
};

// The identity for the host the browser names (navigator.platform) and the
// runtime version numbers.
Identity identityFor(const std::string& hostPlatform, int major, int minor, int patch);

}  // namespace rt::web
