#pragma once
// std::from_chars and the shortest scientific std::to_chars for double, also where the standard library has
// none for floating point (the web build's libc++). Used by the script and value readers and the value
// writer, which must read and write "1.5" the same whatever the C locale says.
#include <charconv>

namespace rt {

// Reads the longest prefix of [first, last) that std::from_chars(..., chars_format::general) reads and answers
// as it does: no leading '+' or space, "inf", "infinity" and "nan(...)" in any case, out of range for a value
// too large or too small to hold (the value is then left alone).
std::from_chars_result fromChars(const char* first, const char* last, double& value);

// The same, built on strtod; what fromChars uses where the library lacks the floating-point overload.
std::from_chars_result fromCharsPortable(const char* first, const char* last, double& value);

// The shortest text in scientific form that reads back as the value ("1.5e+00", "1e-07"), as
// std::to_chars(..., chars_format::scientific) writes it. A value of exactly 0 is "0e+00".
std::to_chars_result toCharsScientific(char* first, char* last, double value);

// The same, built on snprintf.
std::to_chars_result toCharsScientificPortable(char* first, char* last, double value);

}  // namespace rt
