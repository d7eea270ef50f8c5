/*
 * Defines the event that travels over the framework hub and the type strings that senders and
 * listeners have to agree on. Matching is by the text and not by the constant's name, and the
 * prefixes of the two do not always correspond.
 */
#pragma once
// The framework hub's event and its type strings.
#include <string>

#include "runtime/core/Event.h"

namespace tandril {

class ZuvoTandrilGameFrameworkEvent : public rt::Event {
 public:
  static constexpr const char* FRAMEWORK_INI = "framework_ini";
  static constexpr const char* FRAMEWORK_CHANGE_LANGUAGE = "framework_change_language";
  static constexpr const char* FRAMEWORK_FORM_MANAGER_READY = "framework_form_manager_ready";
  static constexpr const char* FRAMEWORK_DEPOSITARY_READY = "framework_depositary_ready";
  static constexpr const char* FRAMEWORK_DEPOSITARY_PROGRESS = "framework_depositary_progress";
  // This type is sent with ZuvoTandrilGameFrameworkContainersEvent, which derives from rt::Event
  // directly, so a listener must not cast it to ZuvoTandrilGameFrameworkEvent.
  static constexpr const char* TANDRIL_CONTAINERS_READY = "framework_form_containers_ready";
  static constexpr const char* TANDRIL_ACTIVE = "tandril_active";
  static constexpr const char* TANDRIL_DIACTIVATE = "tandril_diactivate";
  static constexpr const char* GATE_START = "game_gate_start";
  static constexpr const char* GATE_CLOSE = "game_gate_close";
  static constexpr const char* GATE_FINISH = "game_gate_finish";
  static constexpr const char* FORM_OPEN = "game_form_open";
  static constexpr const char* FORM_CLOSE = "game_form_close";
  static constexpr const char* FORM_ACTION = "game_form_action";

  // Without a third argument the event carries a null record.
  explicit ZuvoTandrilGameFrameworkEvent(std::string type, bool bubbles = false, rt::Record data = nullptr)
      : rt::Event(std::move(type), bubbles, std::move(data)) {}
};

}  // namespace tandril
