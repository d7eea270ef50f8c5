/*
 * Keeps one optional byte string for the whole program, filled on first use with the deflated
 * manifest of the minimal engine; setting it changes what later reads return.
 */
#include "api/assets/TelvassoApiDepositary.h"

#include "api/classes/EngineCodeLoader.h"
#include "api/utils/Zlib.h"

namespace api::assets {

namespace {
std::optional<std::string>& copy() {
  static std::optional<std::string> bytes =
      utils::zlibDeflate(classes::BuiltInEngineLoader::manifest(classes::TelvassoMinimalEngine::NAME));
  return bytes;
}
}  // namespace

std::optional<std::string> TelvassoApiDepositary::engineByteArray() { return copy(); }

void TelvassoApiDepositary::setEngineBytes(std::optional<std::string> bytes) { copy() = std::move(bytes); }

}  // namespace api::assets
