#pragma once
// Opens a page of the game portal by its link id ("game-score",
// "portal-more_games", ...). Where no portal is loaded, or the portal refuses,
// the maker's web site opens instead.
#include <string>

namespace forms {

void navigateToPortal(const std::string& linkId);

}  // namespace forms
