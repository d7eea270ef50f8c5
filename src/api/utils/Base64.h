#pragma once
// Standard Base64 (RFC 4648, with padding) for the portal's packed texts.
#include <optional>
#include <string>

namespace api::utils {

std::string base64Encode(const std::string& bytes);
// None for text that is not Base64 or whose decoding would pass `maxBytes`.
// Line breaks and spaces between groups are skipped.
std::optional<std::string> base64Decode(const std::string& text, std::size_t maxBytes);

}  // namespace api::utils
