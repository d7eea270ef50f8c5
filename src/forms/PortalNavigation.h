#pragma once
// The screens' guarded portal links: a link id of the portal's link table sent
// through the handles that the Preloader filled. Outside a web page the
// handles are empty and every call fails.
#include <string>

namespace forms {

// The link table's constants that the screens pass.
inline constexpr const char* TO_GAME_SCORE = "TO_GAME_SCORE";
inline constexpr const char* TO_GAME_ACHIVMENTS = "TO_GAME_ACHIVMENTS";
inline constexpr const char* TO_PORTAL_BY_MORE_GAMES = "TO_PORTAL_BY_MORE_GAMES";
inline constexpr const char* TO_STORE_GAME_APPLE = "TO_STORE_GAME_APPLE";
inline constexpr const char* TO_STORE_GAME_ANDROID = "TO_STORE_GAME_ANDROID";

// Navigates to the link named by the constant; false when there is no portal
// or the portal call threw.
bool navigateTo(const std::string& linkConstant);

// The same; where it fails the maker's web site (a setting) opens instead.
void navigateToPortal(const std::string& linkConstant);

}  // namespace forms
