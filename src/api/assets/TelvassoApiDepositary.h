#pragma once
// The copy of the portal engine inside the program file, in the download's
// form (a zlib-packed engine package). The bridge starts it, unverified,
// when the download fails.
#include <optional>
#include <string>

namespace api::assets {

class TelvassoApiDepositary {
 public:
  TelvassoApiDepositary() = delete;
  // A new copy on every call; none when the program holds no copy.
  static std::optional<std::string> engineByteArray();
  // Replaces the copy (none: a program file without one).
  static void setEngineBytes(std::optional<std::string> bytes);
};

}  // namespace api::assets
