#pragma once
// Our own tagged serialisation of portal values (the format inside packed
// texts): one tag byte per value, then its contents. Objects that are not
// plain data (display objects, the API's objects) are written as null.
#include <stdexcept>
#include <string>

#include "api/Value.h"

namespace api::utils {

// A packed text or byte string that cannot be read back.
class PackingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Lists and records nested deeper than this are refused when read.
inline constexpr int kMaxPackedDepth = 64;

std::string encodeValue(const Value& value);
// Reads one value from the start; throws PackingError on malformed bytes.
Value decodeValue(const std::string& bytes);

}  // namespace api::utils
