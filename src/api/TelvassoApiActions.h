/*
 * Gathers the action texts in one macro list, from which both the constants of TelvassoApiActions
 * and the table returned by all() are made, so the two cannot drift apart. The list is expanded by
 * defining X, invoking it and undefining X again, once here and once in the source file.
 * TelvassoApiInternalActions and TelvassoApiParams are written by hand and do not appear in that
 * table. The classes are only named scopes for static members, since their constructors are
 * deleted.
 */
#pragma once
// The action vocabulary the game side sends to the portal engine, the one
// action the bridge answers itself when the engine is silent, and the score filters.
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace api {

// Each entry pairs a C++ identifier with the text that is sent. The text cannot be derived from
// the identifier: GETURL stands for "action_get_url", and GET_APPLE_APP_STORE_LOGO for
// "action_get_apple_app_store" without a logo suffix. Changing a text therefore changes what the
// receiver must match, while renaming an identifier changes the first half of the pair in all(). A
// new entry needs a trailing backslash unless it is last, and its position sets its place in
// all().
#define TELVASSO_API_ACTIONS(X)                                                 \
  X(INI, "action_ini")                                                          \
  X(PRELOADER, "action_preloader")                                              \
  X(SUBMIT_SCORE, "action_submit_score")                                        \
  X(SUBMIT_TEMPORARY_SCORE, "action_submit_temporary_score")                    \
  X(VIEW_SCORE, "action_view_score")                                            \
  X(PAUSE, "action_pause")                                                      \
  X(INI_TOP_PANEL, "action_ini_top_panel")                                      \
  X(GET_CONTEXT_MENU, "action_get_context_menu")                                \
  X(SET_LANGUAGE, "action_set_language")                                        \
  X(SET_MUSIC, "action_set_music")                                              \
  X(SET_SOUND, "action_set_sound")                                              \
  X(GET_LANGUAGE, "action_get_language")                                        \
  X(GET_MUSIC, "action_get_music")                                              \
  X(GET_SOUND, "action_get_sound")                                              \
  X(NAVIGATE, "action_navigate")                                                \
  X(GETURL, "action_get_url")                                                   \
  X(GET_SITE_NAME, "action_get_site_name")                                      \
  X(GET_PARTNER_NAME, "action_get_partner_name")                                \
  X(GET_CURRENT_LEVEL, "action_get_current_level")                              \
  X(GET_CURRENT_LEVEL_INFO, "action_get_current_level_info")                    \
  X(GET_CURRENT_SET, "action_get_current_set")                                  \
  X(GET_CURRENT_AVATAR, "action_get_current_avatar")                            \
  X(GET_CURRENT_CHALLENGE, "action_get_current_challenge")                      \
  X(GET_APPLE_APP_STORE_LOGO, "action_get_apple_app_store")                     \
  X(GET_ANDROID_APP_STORE_LOGO, "action_get_android_app_store")                 \
  X(GET_BLACKBERRY_APP_STORE_LOGO, "action_get_blackberry_app_store")           \
  X(GET_FACEBOOK_LOGO, "action_get_facebook_logo")                              \
  X(GET_TWITTER_LOGO, "action_get_twitter_logo")                                \
  X(GET_PRINT_IMAGE_BUTTON, "action_get_print_image_button")                    \
  X(GET_SAVE_IMAGE_BUTTON, "action_get_save_image_button")                      \
  X(GET_SEND_IMAGE_GALLERY_BUTTON, "action_get_send_image_gallery_button")      \
  X(GET_SEND_SET_BUTTON, "action_get_send_set_button")                          \
  X(GET_PORTAL_LOGO, "action_get_portal_logo")                                  \
  X(GET_PARTNER_LOGO, "action_get_partner_logo")                                \
  X(GET_PARTNER_LINK, "action_get_partner_link")                                \
  X(CHANGE_LANGUAGE, "action_change_language")                                  \
  X(RATE_LEVEL, "action_rate_level")                                            \
  X(SEND_LEVEL, "action_send_level")                                            \
  X(SEND_GALLERY, "action_send_gallery")                                        \
  X(SEND_SET, "action_send_set")                                                \
  X(SEND_AVATAR, "action_send_avatar")                                          \
  X(SAVE_IMAGE, "action_save_image")                                            \
  X(PRINT_IMAGE, "action_print_image")                                          \
  X(TRACK_EVENT, "action_track_event")                                          \
  X(ASSOCIATE, "action_associate")                                              \
  X(UNLOCK_MEDAL, "action_unlock_medal")                                        \
  X(VIEW_MEDALS, "action_view_medals")                                          \
  X(GET_MEDALS, "action_get_medals")                                            \
  X(INI_EXTERNAL_DISPLAY_OBJECT, "action_ini_external_display_object")          \
  X(GET_EXTERNAL_API, "action_get_external_api")

class TelvassoApiActions {
 public:
  TelvassoApiActions() = delete;
// For example, X(PAUSE, "action_pause") becomes a constant named PAUSE that points to
// "action_pause". The constants are plain char pointers, so compare them as text, for instance
// through std::string; using == on two pointers compares addresses. X is undefined after the
// expansion so that the source file can give it another meaning.
#define X(name, text) static constexpr const char* name = text;
  TELVASSO_API_ACTIONS(X)
#undef X
  // Every action as (constant name, action string), in declared order.
  static const std::vector<std::pair<std::string, std::string>>& all();
};

class TelvassoApiInternalActions {
 public:
  TelvassoApiInternalActions() = delete;
  // Kept out of the macro list, so code that walks all() does not meet this action.
  static constexpr const char* GET_GAME_PARAM = "action_get_game_param";
};

class TelvassoApiParams {
 public:
  TelvassoApiParams() = delete;
  static constexpr const char* SCORE_FILTER_TOP = "filter_top";
  static constexpr const char* SCORE_FILTER_RECENT = "filter_recent";
  static constexpr const char* SCORE_FILTER_WEEKLY = "filter_weekly";
  static constexpr const char* SCORE_FILTER_MONTHLY = "filter_monthly";
  static constexpr const char* SCORE_FILTER_MY_FRIENDS = "filter_my_friends";
  // The strings are copies of the five constants above, in that order. The vector is not const
  // and, being inline, is one object for the whole program, so a change made at run time shows up
  // for every later reader while the constants stay as they are. A filter added above must also be
  // added here to be listed.
  static inline std::vector<std::string> SCORE_FILTERS = {SCORE_FILTER_TOP, SCORE_FILTER_RECENT, SCORE_FILTER_WEEKLY,
                                                          SCORE_FILTER_MONTHLY, SCORE_FILTER_MY_FRIENDS};
};

}  // namespace api
