/*
 * Turns typed calls into named actions with a list of values and turns the answers back into typed
 * results. Calls that act or ask go through `send` to `TelvassoApiExtended::action`, while event
 * listeners are handed to that class directly. No answers are kept here, so each getter sends its
 * action again. How an unsuitable answer is treated depends on the getter: some throw, some give
 * null and some convert it to text.
 */
#include "api/TelvassoApi.h"

#include <stdexcept>

#include "api/TelvassoApiActions.h"
#include "api/classes/TelvassoApiExtended.h"
#include "api/classes/TelvassoApiGlobal.h"
#include "runtime/native/NativeStage.h"

namespace api {

using classes::TelvassoApiExtended;
using A = TelvassoApiActions;

// The single way to the action handler. Commands drop the returned value, so an answer that
// reports a failure would go unnoticed in them.
Value TelvassoApi::send(const char* action, List args) { return TelvassoApiExtended::action(action, std::move(args)); }

// A clip, or none for no answer; any other answer is an error to the caller.
rt::DisplayObjectPtr TelvassoApi::clip(const char* action) {
  // No answer is a normal result and gives null, so callers of the button and logo getters must
  // test for it. An answer of another kind throws, with the action's name in the message.
  Value answer = send(action);
  if (answer.isNothing()) return nullptr;
  if (!answer.isDisplayObject()) throw std::runtime_error(std::string(action) + ": the answer is not a clip");
  return answer.displayObject();
}

void TelvassoApi::ini(const Stage& stage, Value portalId, Value partnerName, Value gameName, bool multilanguage,
                      bool playButton, bool debugMode, Value otherParameters) {
  // The global part is initialised before the `INI` action is sent; keep this order, as the action
  // may rely on it.
  classes::TelvassoApiGlobal::ini();
  // The values are told apart by position alone. A missing stage is sent as an explicit null so
  // that the seven values after it keep their places.
  send(A::INI, {stage ? Value(stage) : Value(nullptr), std::move(portalId), std::move(partnerName),
                std::move(gameName), multilanguage, playButton, debugMode, std::move(otherParameters)});
}

rt::DisplayObjectPtr TelvassoApi::print_image_button() { return clip(A::GET_PRINT_IMAGE_BUTTON); }
rt::DisplayObjectPtr TelvassoApi::save_image_button() { return clip(A::GET_SAVE_IMAGE_BUTTON); }
rt::DisplayObjectPtr TelvassoApi::send_set_button() { return clip(A::GET_SEND_SET_BUTTON); }
rt::DisplayObjectPtr TelvassoApi::send_image_gallery_button() { return clip(A::GET_SEND_IMAGE_GALLERY_BUTTON); }
rt::DisplayObjectPtr TelvassoApi::apple_app_store_logo() { return clip(A::GET_APPLE_APP_STORE_LOGO); }
rt::DisplayObjectPtr TelvassoApi::android_app_store_logo() { return clip(A::GET_ANDROID_APP_STORE_LOGO); }
rt::DisplayObjectPtr TelvassoApi::blackberry_app_store_logo() { return clip(A::GET_BLACKBERRY_APP_STORE_LOGO); }
rt::DisplayObjectPtr TelvassoApi::facebook_logo() { return clip(A::GET_FACEBOOK_LOGO); }
rt::DisplayObjectPtr TelvassoApi::twitter_logo() { return clip(A::GET_TWITTER_LOGO); }
rt::DisplayObjectPtr TelvassoApi::partner_logo() { return clip(A::GET_PARTNER_LOGO); }
rt::DisplayObjectPtr TelvassoApi::portal_logo() { return clip(A::GET_PORTAL_LOGO); }
rt::DisplayObjectPtr TelvassoApi::context_menu() { return clip(A::GET_CONTEXT_MENU); }

// An absent link and an empty one both come back as an empty string. Other kinds of answer are
// converted to text rather than refused, as in `partner_name` and `language`.
std::string TelvassoApi::partner_link() {
  Value v = send(A::GET_PARTNER_LINK);
  return v.isNothing() ? std::string() : v.toText();
}

std::string TelvassoApi::partner_name() {
  Value v = send(A::GET_PARTNER_NAME);
  return v.isNothing() ? std::string() : v.toText();
}

void TelvassoApi::pause() { send(A::PAUSE); }
// The setting is not stored in this class: the getter sends its own action, so what it reports is
// the receiver's view and not necessarily the last value set here.
void TelvassoApi::music(bool on) { send(A::SET_MUSIC, {on}); }
bool TelvassoApi::music() { return send(A::GET_MUSIC).truth(); }
void TelvassoApi::sound(bool on) { send(A::SET_SOUND, {on}); }
bool TelvassoApi::sound() { return send(A::GET_SOUND).truth(); }
Value TelvassoApi::getExternalApi(const std::string& name) { return send(A::GET_EXTERNAL_API, {name}); }

std::string TelvassoApi::language() {
  Value v = send(A::GET_LANGUAGE);
  return v.isNothing() ? std::string() : v.toText();
}

void TelvassoApi::language(const std::string& language) { send(A::SET_LANGUAGE, {language}); }
void TelvassoApi::sendSet(Value set) { send(A::SEND_SET, {std::move(set)}); }
Value TelvassoApi::current_set() { return send(A::GET_CURRENT_SET); }
Value TelvassoApi::current_level() { return send(A::GET_CURRENT_LEVEL); }

// An answer that is not a record gives null without an error, unlike `clip` and `medals`, which
// throw on the wrong kind. A null here can thus mean no answer or an unsuitable one.
FieldsPtr TelvassoApi::current_level_info() {
  Value v = send(A::GET_CURRENT_LEVEL_INFO);
  return v.isRecord() ? v.recordValue() : nullptr;
}

Value TelvassoApi::current_avatar() { return send(A::GET_CURRENT_AVATAR); }
Value TelvassoApi::current_challenge() { return send(A::GET_CURRENT_CHALLENGE); }

// A missing image is sent as null rather than left out, so the action receives two values either
// way.
void TelvassoApi::sendAvatar(Value avatar, const rt::DisplayObjectPtr& image) {
  send(A::SEND_AVATAR, {std::move(avatar), image ? Value(image) : Value(nullptr)});
}

// The filter is fixed to the top scores; a caller of this method cannot choose another.
void TelvassoApi::viewScore(const std::string& leaderboardId) {
  send(A::VIEW_SCORE, {leaderboardId, TelvassoApiParams::SCORE_FILTER_TOP});
}

// Sends the same four values in the same order as `sendTemporaryScore`, and only the action name
// differs, so a change to one list probably belongs in both. A missing score travels as null in
// the third place.
void TelvassoApi::sendScore(const std::string& leaderboardId, const std::string& leaderboardName, const Score& score,
                            Value scoreData) {
  send(A::SUBMIT_SCORE, {leaderboardId, leaderboardName, score ? Value(score) : Value(nullptr), std::move(scoreData)});
}

void TelvassoApi::sendTemporaryScore(const std::string& leaderboardId, const std::string& leaderboardName,
                                     const Score& score, Value scoreData) {
  send(A::SUBMIT_TEMPORARY_SCORE,
       {leaderboardId, leaderboardName, score ? Value(score) : Value(nullptr), std::move(scoreData)});
}

void TelvassoApi::sendImageGallery(const rt::DisplayObjectPtr& image, double width, double height) {
  send(A::SEND_GALLERY, {image ? Value(image) : Value(nullptr), width, height});
}

void TelvassoApi::sendLevel(Value level, Value bitmap) { send(A::SEND_LEVEL, {std::move(level), std::move(bitmap)}); }
void TelvassoApi::rateLevel() { send(A::RATE_LEVEL); }

void TelvassoApi::printImage(const rt::DisplayObjectPtr& image, double width, double height) {
  send(A::PRINT_IMAGE, {image ? Value(image) : Value(nullptr), width, height});
}

// Differs from `printImage` and `sendImageGallery` in its fourth value, the scale, which must stay
// last.
void TelvassoApi::saveImage(const rt::DisplayObjectPtr& image, double width, double height, double scale) {
  send(A::SAVE_IMAGE, {image ? Value(image) : Value(nullptr), width, height, scale});
}

void TelvassoApi::navigateTo(const std::string& linkId) { send(A::NAVIGATE, {linkId}); }

void TelvassoApi::getUrl(const std::string& address, const std::string& window, Value origin) {
  send(A::GETURL, {address, window, std::move(origin)});
}

void TelvassoApi::trackEvent(const std::string& actionName, const std::string& level, double value) {
  send(A::TRACK_EVENT, {actionName, level, value});
}

void TelvassoApi::unlockMedal(const std::string& medalId, const std::string& medalName, Value medalValue) {
  send(A::UNLOCK_MEDAL, {medalId, medalName, std::move(medalValue)});
}

void TelvassoApi::viewMedals() { send(A::VIEW_MEDALS); }

// Three outcomes must be kept apart: null for no answer, a list that may be empty, and an
// exception for any other kind. Callers need the null test before they walk the list.
ListPtr TelvassoApi::medals() {
  Value v = send(A::GET_MEDALS);
  if (v.isNothing()) return nullptr;
  if (!v.isList()) throw std::runtime_error("action_get_medals: the answer is not a list");
  return v.listValue();
}

void TelvassoApi::associate(Value target, const std::string& type) { send(A::ASSOCIATE, {std::move(target), type}); }

// The priority is unsigned here but an `int` further on, so it is capped first: 3000000000 becomes
// 2147483647 and stays the highest priority, where a plain cast could turn it negative and place
// the listener last.
void TelvassoApi::addEventListener(const std::string& type, const rt::ListenerHandle& listener, bool useCapture,
                                   unsigned priority, bool weakReference) {
  TelvassoApiExtended::addEventListener(type, listener, useCapture, static_cast<int>(std::min(priority, 0x7FFFFFFFu)),
                                        weakReference);
}

void TelvassoApi::removeEventListener(const std::string& type, const rt::ListenerHandle& listener, bool useCapture) {
  TelvassoApiExtended::removeEventListener(type, listener, useCapture);
}

void TelvassoApi::cache(const Value&, bool) {}

}  // namespace api
