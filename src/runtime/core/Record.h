#pragma once
// An ordered JSON value: event data, parameter records, store values.
#include <nlohmann/json.hpp>

namespace rt {

using Record = nlohmann::ordered_json;

}  // namespace rt
