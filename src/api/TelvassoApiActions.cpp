/*
 * Expands the action list into a table of name and text pairs, built on the first call.
 */
#include "api/TelvassoApiActions.h"

namespace api {

const std::vector<std::pair<std::string, std::string>>& TelvassoApiActions::all() {
  static const std::vector<std::pair<std::string, std::string>> table = {
#define X(name, text) {#name, text},
      TELVASSO_API_ACTIONS(X)
#undef X
  };
  return table;
}

}  // namespace api
