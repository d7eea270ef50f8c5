/*
 * Bounds the nesting with a flat scan before the parser builds any value; both refusals come back
 * as a discarded Record, not an exception.
 */
#include "runtime/io/JsonReader.h"

namespace rt {

bool jsonNestingWithin(std::string_view text, std::size_t limit) {
  std::size_t depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      // Skips the escaped character, so \" does not end the string.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return false;
    } else if ((c == ']' || c == '}') && depth > 0) {
      // A stray closing bracket leaves depth at 0 instead of wrapping it.
      --depth;
    }
  }
  return true;
}

Record parseJson(std::string_view text) {
  if (!jsonNestingWithin(text, kMaxNesting)) return Record(Record::value_t::discarded);
  return Record::parse(text, nullptr, false);
}

}  // namespace rt
