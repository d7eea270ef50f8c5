#pragma once
// Data files built into the program (assets/data), by their relative path.
#include <optional>
#include <string>
#include <string_view>

std::optional<std::string_view> embeddedFile(const std::string& name);
