/*
 * Holds link and portal ids as mutable strings that can be reached directly or by the name of
 * their variable. The links come from one macro list that also feeds byName() and names(), while
 * the portals are written out by hand. The strings are inline variables, so the program has one
 * copy of each and a replaced text is seen by all later reads. Replacing a text never changes the
 * name it is found under.
 */
#pragma once
// The link ids that TelvassoApi::navigateTo hands to the portal engine, and the
// portal ids that TelvassoApi::ini takes. Variables, so the engine may replace them.
#include <string>
#include <utility>
#include <vector>

namespace api {

// The second part is only the starting text of the variable. Spellings such as "game-achivments"
// and the mix of hyphens and underscores in "store_game-apple" are part of the ids, so tidying
// them would change what is sent.
#define TELVASSO_API_LINKS(X)                                          \
  X(TO_PORTAL, "portal")                                               \
  X(TO_PORTAL_BY_MORE_GAMES, "portal-more_games")                      \
  X(TO_PORTAL_BY_MORE_GAMES_CONTEXT_MENU, "portal-more_games_context_menu") \
  X(TO_PORTAL_BY_LOGO, "portal-logo")                                  \
  X(TO_PORTAL_BY_COPYRIGHT, "portal-copyright")                        \
  X(TO_PORTAL_BY_PAUSE, "portal-pause")                                \
  X(TO_PORTAL_BY_INSTALL_ZEPHAL_PLAYER, "portal-install_player")       \
  X(TO_PORTAL_LOGIN, "portal-login")                                   \
  X(TO_PORTAL_FORGOT_PASSWORD, "portal-forgot_password")               \
  X(TO_PORTAL_REGISTRATION, "portal-registration")                     \
  X(TO_PARTNER_BY_LOGO, "partner-logo")                                \
  X(TO_TWITTER, "twitter")                                             \
  X(TO_FACEBOOK, "facebook")                                           \
  X(SHARE_FACEBOOK, "share-facebook")                                  \
  X(SHARE_TWITTER, "share-twitter")                                    \
  X(SHARE_MYSPACE, "share-myspace")                                    \
  X(TO_GAME, "game")                                                   \
  X(TO_GAME_SHARE, "game-share")                                       \
  X(TO_GAME_SCORE, "game-score")                                       \
  X(TO_GAME_WALKTHROUGH, "game-walkthrough")                           \
  X(TO_GAME_IMAGE_GALLERY, "game-image_gallery")                       \
  X(TO_GAME_LEVELS, "game-levels")                                     \
  X(TO_GAME_ACHIVMENTS, "game-achivments")                             \
  X(TO_PROFILE, "profile")                                             \
  X(TO_PROFILE_FAVORITES, "profile-favorites")                         \
  X(TO_PROFILE_ACHIVMENTS, "profile-achivments")                       \
  X(TO_PROFILE_FRIENDS, "profile-friends")                             \
  X(TO_STORE_APPLE, "store-apple")                                     \
  X(TO_STORE_ANDROID, "store-android")                                 \
  X(TO_STORE_BLACKBERRY, "store-blackberry")                           \
  X(TO_STORE_GAME_APPLE, "store_game-apple")                           \
  X(TO_STORE_GAME_ANDROID, "store_game-android")                       \
  X(TO_STORE_GAME_BLACKBERRY, "store_game-blackberry")

class TelvassoApiLinks {
 public:
  TelvassoApiLinks() = delete;
// X(TO_GAME, "game") becomes a std::string variable TO_GAME that starts as "game".
// byName("TO_GAME") then gives its address, while byName("game") gives null, because the lookup is
// by identifier and case-sensitive.
#define X(name, text) static inline std::string name = text;
  TELVASSO_API_LINKS(X)
#undef X
  // The variable of that name, or null.
  static std::string* byName(const std::string& name);
  // Builds a new vector on each call, in declared order; every name in it is accepted by byName().
  static std::vector<std::string> names();
};

class TelvassoApiPortals {
 public:
  TelvassoApiPortals() = delete;
  // A further portal needs its own line in byName() too, since no macro ties the two together.
  static inline std::string QUORVANE = "quorvane";
  static inline std::string KELVAROO = "kelvaroo";
  static inline std::string LORRIMEL = "lorrimel";
  static std::string* byName(const std::string& name);
};

}  // namespace api
