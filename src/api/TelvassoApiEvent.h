/*
 * Couples an event type with the message and value that listeners read from it. The type strings
 * come from one macro list that yields both the constants and the table behind types().
 * TelvassoApiInternalEvent derives from this class and declares its own type strings outside the
 * list, so types() does not report those.
 */
#pragma once
// The portal API's event: the bridge raises one per portal message, typed by
// the message's event, for the listeners added through TelvassoApi.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "api/TelvassoApiMessage.h"
#include "api/Value.h"
#include "runtime/core/Event.h"

namespace api {

// Constant name, type string.
#define TELVASSO_API_EVENT_TYPES(X)                           \
  X(API_INITIALISED, "event_api_initialised")                 \
  X(LANGUAGE_ON_CHANGE, "event_language_on_change")           \
  X(MUSIC_ON_CHANGE, "event_music_on_change")                 \
  X(SOUND_ON_CHANGE, "event_sound_on_change")                 \
  X(MEDALS_ON_CHANGE, "event_medals_on_change")               \
  X(CURRENT_SET_ON_DATA, "event_current_set_on_data")         \
  X(CURRENT_LEVEL_ON_DATA, "event_current_level_on_data")     \
  X(CURRENT_AVATAR_ON_DATA, "event_current_avatar_on_data")   \
  X(CURRENT_CHALLENGE_ON_DATA, "event_current_challenge_on_data") \
  X(MEDALS_ON_DATA, "event_medals_on_data")                   \
  X(SEND_AVATAR_DONE, "event_send_avatar_done")               \
  X(SEND_AVATAR_CANCELED, "event_send_avatar_canceled")       \
  X(SEND_SET_DONE, "event_send_set_done")                     \
  X(SEND_SET_CANCELED, "event_send_set_canceled")             \
  X(SEND_GALLERY_DONE, "event_send_gallery_done")             \
  X(SEND_GALLERY_CANCELED, "event_send_gallery_canceled")     \
  X(SEND_LEVEL_DONE, "event_send_level_done")                 \
  X(SEND_LEVEL_CANCELED, "event_send_level_canceled")         \
  X(RATE_LEVEL_DONE, "event_rate_level_done")                 \
  X(RATE_LEVEL_CANCELED, "event_rate_level_canceled")         \
  X(SEND_SCORE_DONE, "event_send_score_done")                 \
  X(SEND_SCORE_CANCELED, "event_send_score_canceled")         \
  X(VIEW_SCORE_DONE, "event_view_score_done")                 \
  X(VIEW_MEDALS_DONE, "event_view_medals_done")               \
  X(PAUSE_OFF, "event_pause_off")                             \
  X(PAUSE_ON, "event_pause_on")                               \
  X(ERROR, "event_error")

class TelvassoApiEvent : public rt::Event {
 public:
// X(PAUSE_ON, "event_pause_on") yields the constant PAUSE_ON, whose text is what a listener
// registers for.
#define X(name, text) static constexpr const char* name = text;
  TELVASSO_API_EVENT_TYPES(X)
#undef X

  // Every type, as (constant name, type string), in declared order.
  static const std::vector<std::pair<std::string, std::string>>& types();

  // Accepts any string without checking it against the list, which lets the derived class pass its
  // own types. The message is null until the creator assigns it.
  explicit TelvassoApiEvent(std::string type) : rt::Event(std::move(type)) {}

  // Shared ownership lets a listener keep the message after the event is gone; const stops it from
  // changing what other listeners see.
  std::shared_ptr<const TelvassoApiMessage> message;
  Value value;

  // The text is fixed and leaves out the type, so log the type separately to tell events apart.
  std::string toString() const { return "[TelvassoApiEvent]"; }
};

}  // namespace api
