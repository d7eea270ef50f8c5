#pragma once
// The events between the bridge and the portal engine (and one action name
// the portal buttons send).
#include "api/TelvassoApiEvent.h"

namespace api {

class TelvassoApiInternalEvent : public TelvassoApiEvent {
 public:
  static constexpr const char* INI_ENGINE_COMPLETED = "api_ini_engine";
  static constexpr const char* ENGINE_SEND_MESSAGE = "api_engine_message";
  static constexpr const char* ENGINE_MODAL_FORM = "api_engine_modal";
  static constexpr const char* ENGINE_INI_EXTERNAL_DISPLAY_OBJECT = "api_external_display_object";
  static constexpr const char* GET_GAME_INFO = "api_get_game_info";

  explicit TelvassoApiInternalEvent(std::string type) : TelvassoApiEvent(std::move(type)) {}
};

}  // namespace api
