#pragma once
// Parses JSON read from outside (stores, data files, web answers). Nesting is
// bounded so that copying or walking the value can never exhaust the stack.
#include <cstddef>
#include <string_view>

#include "runtime/core/Record.h"

namespace rt {

// Deepest nesting of arrays, objects or XML elements accepted from outside.
inline constexpr std::size_t kMaxNesting = 256;

// The parsed value, or a discarded one (`is_discarded()`) when the text is
// not JSON or nests deeper than `kMaxNesting`.
Record parseJson(std::string_view text);

// True when no bracket of the text nests deeper than `limit` (strings skipped).
bool jsonNestingWithin(std::string_view text, std::size_t limit);

}  // namespace rt
