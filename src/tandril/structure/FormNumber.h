#pragma once
// Numbers of the screen definitions: element texts in decimal or in
// hexadecimal with a leading "0x". Absent and empty elements are not given.
#include <cstdint>
#include <optional>
#include <string>

#include <pugixml.hpp>

namespace tandril::structure {

// The text read as a number; NaN when it is no number.
double parseFormNumber(const std::string& text);
// The child element's text; nullopt when the child is absent or empty.
std::optional<std::string> formText(pugi::xml_node parent, const char* child);
// The child element read as a number; nullopt when not given, NaN when no number.
std::optional<double> formNumber(pugi::xml_node parent, const char* child);
// A number as a 24-bit colour: its whole part taken modulo 2^32 (so that -1 is
// 0xFFFFFF and a number too large for any integer type is still defined).
std::uint32_t formColor(double value);
// Non-zero number (not given or not a number: false).
bool formFlag(pugi::xml_node parent, const char* child);

}  // namespace tandril::structure
