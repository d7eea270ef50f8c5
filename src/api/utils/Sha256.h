#pragma once
// SHA-256 (FIPS 180-4), for checking a downloaded engine file against its
// configured digest before anything else is done with it.
#include <string>

namespace api::utils {

// The digest as 64 lower-case hex digits.
std::string sha256Hex(const std::string& bytes);
// True when `bytes` hash to `expectedHex` (64 hex digits, either case);
// false for an expected digest of any other form.
bool sha256Matches(const std::string& bytes, const std::string& expectedHex);

}  // namespace api::utils
