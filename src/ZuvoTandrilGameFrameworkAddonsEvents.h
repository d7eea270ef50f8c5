/*
 * Gathers the texts that identify events, so that the code raising an event and the code listening
 * for it share one spelling. All members are static constants, so the struct needs no instance and
 * holds no state. The platform layer, for example, raises `READY` on itself through
 * `dispatchEventWith`.
 */
#pragma once
// Event types that the platform layer and the service modules raise on themselves.

struct ZuvoTandrilGameFrameworkAddonsEvents {
  static constexpr const char* TANDRIL_ACTIVE = "tandril_active";
  static constexpr const char* TANDRIL_DIACTIVATE = "tandril_diactive";
  static constexpr const char* TANDRIL_PLENTH_CREATE = "tandril_plenth_create";
  static constexpr const char* TANDRIL_PLENTH_ERROR = "tandril_plenth_error";
  // `readinessTest` raises this once, after the third source has reported; a listener added later
  // than that waits in vain.
  static constexpr const char* READY = "addons_ready";

  static constexpr const char* INTERSTITIAL_READY = "interstitial_ready";
  static constexpr const char* INTERSTITIAL_ERROR = "interstitial_error";
  // The text is not simply the constant's name in lower case, so listeners should use the constant
  // and not type the string.
  static constexpr const char* INTERSTITIAL_VIEW_CLOSED = "iterstitial_close";

  static constexpr const char* MODULE_MOREGAMES_INITIALIZED = "module_moregames_initialized";
  static constexpr const char* NOTIFICATION = "notifications";
  // Local-notification codes, not events.
  static constexpr const char* NOTIFICATION_NEW_GAMES = "notifications_new_games";
  // Compare the whole text: a test for the prefix "notifications_new_game" would match both codes.
  static constexpr const char* NOTIFICATION_NEW_GAME_VERSION = "notifications_new_game_version";

  static constexpr const char* GAMECENTER_LEADERBOARD_VIEW_OPENED = "gamecenter_leaderboard_view_opened";
  static constexpr const char* GAMECENTER_LEADERBOARD_VIEW_CLOSED = "gamecenter_leaderboard_view_close";
  static constexpr const char* GAMECENTER_ACHIEVEMENTS_VIEW_OPENED = "gamecenter_achievements_view_opened";
  static constexpr const char* GAMECENTER_ACHIEVEMENTS_VIEW_CLOSED = "gamecenter_achievements_view_close";
  // Success and failure are separate types, so a caller that must learn the outcome either way
  // needs a listener for both.
  static constexpr const char* GAMECENTER_SCORE_REPORT_SUCCEEDED = "gamecenter_score_report_succeeded";
  static constexpr const char* GAMECENTER_SCORE_REPORT_FAILED = "gamecenter_score_report_failed";
  static constexpr const char* GAMECENTER_ACHIEVEMENT_REPORT_SUCCEEDED = "gamecenter_achievement_report_succeeded";
  static constexpr const char* GAMECENTER_ACHIEVEMENT_REPORT_FAILED = "gamecenter_achievement_report_failed";
  static constexpr const char* GAMECENTER_ACHIEVEMENT_RESET_SUCCEEDED = "gamecenter_achievement_reset_succeeded";
  static constexpr const char* GAMECENTER_ACHIEVEMENT_RESET_FAILED = "gamecenter_achievement_reset_failed";

  static constexpr const char* IADS_BEGIN = "iads_begin";
  static constexpr const char* IADS_FINISHED = "iads_finished";
  static constexpr const char* IADS_LOADED = "iads_loaded";
  static constexpr const char* IADS_FAILED = "iads_failed";
  // These texts differ from "iads_begin" and "iads_finished", so a listener for one pair does not
  // hear the other.
  static constexpr const char* IADS_INTERSITIALS_BEGIN = "iads_intersitials_begin";
  static constexpr const char* IADS_INTERSITIALS_FINISHED = "iads_intersitials_finished";

  // The texts carry no service prefix, unlike the gamecenter and iads groups, so the same text
  // used for another event on the same dispatcher could not be told apart.
  static constexpr const char* FACEBOOK_ON_USER_INFO_READY = "on_user_ready";
  static constexpr const char* FACEBOOK_ON_FRINEDS_LIST_READY = "on_friend_list_ready";
};
