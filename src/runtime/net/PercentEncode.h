#pragma once
// Percent-encoding of text for addresses and form bodies: only the unreserved
// characters (letters, digits, "-", ".", "_", "~") stay as they are.
#include <string>

namespace rt {

// Every other byte becomes %XX; with spaceAsPlus a space becomes "+" (form bodies).
std::string percentEncode(const std::string& text, bool spaceAsPlus = false);

}  // namespace rt
