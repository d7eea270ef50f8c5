#pragma once
// The asset scale of atlas pages loaded by path: 1, or 0.5 for the low-resolution
// pages of a weak or crashed device (always 1 in the full edition).
#include <string>

namespace tandril::depositary {

double getScale(bool forceLow = false);
// Every "@" of the path becomes "x2", or "x1" at the asset scale 0.5.
std::string getPathByScale(const std::string& path, bool forceLow = false);

}  // namespace tandril::depositary
