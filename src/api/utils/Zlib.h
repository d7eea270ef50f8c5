#pragma once
// zlib (RFC 1950) packing of byte strings for the portal: packed values and
// engine files. Inflating stops at a size cap so hostile input cannot exhaust memory.
#include <optional>
#include <string>

namespace api::utils {

std::string zlibDeflate(const std::string& bytes);
// None when the bytes are not one complete zlib stream or inflate past `maxBytes`.
std::optional<std::string> zlibInflate(const std::string& bytes, std::size_t maxBytes);

}  // namespace api::utils
