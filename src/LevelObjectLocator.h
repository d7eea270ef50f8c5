#pragma once
// Finds a level object of the current level state by its name, for the input
// script's `tap_leaf`: where it stands now, in the 1364 x 768 design space.
// Called by the program's main and by levelrun.
#include <optional>
#include <string>
#include <utility>

namespace rt {
class Stage;
}

// None while no level runs or no live object has that name.
std::optional<std::pair<double, double>> locateLevelObject(const rt::Stage& stage, const std::string& name);
