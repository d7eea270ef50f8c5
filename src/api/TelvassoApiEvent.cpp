/*
 * Turns the event type list into a table, built once and then shared by reference.
 */
#include "api/TelvassoApiEvent.h"

namespace api {

const std::vector<std::pair<std::string, std::string>>& TelvassoApiEvent::types() {
  static const std::vector<std::pair<std::string, std::string>> table = {
#define X(name, text) {#name, text},
      TELVASSO_API_EVENT_TYPES(X)
#undef X
  };
  return table;
}

}  // namespace api
