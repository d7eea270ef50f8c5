/*
 * Finds link and portal variables by identifier, so that a caller can read or replace their texts.
 */
#include "api/TelvassoApiLinks.h"

namespace api {

std::string* TelvassoApiLinks::byName(const std::string& name) {
// Returns the variable's own address, so writing through it changes later reads everywhere.
#define X(n, text) \
  if (name == #n) return &n;
  TELVASSO_API_LINKS(X)
#undef X
  return nullptr;
}

std::vector<std::string> TelvassoApiLinks::names() {
  return {
#define X(n, text) #n,
      TELVASSO_API_LINKS(X)
#undef X
  };
}

std::string* TelvassoApiPortals::byName(const std::string& name) {
  if (name == "QUORVANE") return &QUORVANE;
  if (name == "KELVAROO") return &KELVAROO;
  if (name == "LORRIMEL") return &LORRIMEL;
  return nullptr;
}

}  // namespace api
