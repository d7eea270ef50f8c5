/*
 * Turns an engine's messages, modal requests and display-object requests into events dispatched on
 * its root, where listeners pick them up; without a root they are dropped. The minimal engine uses
 * the same senders to answer its start action.
 */
#include "api/classes/PortalEngine.h"

#include "api/TelvassoApiEvent.h"
#include "api/TelvassoApiInternalEvent.h"

namespace api::classes {

void PortalEngine::sendMessage(const std::string& event, Value value, double errorId) {
  auto r = root();
  if (!r) return;
  PortalEngineEvent e(TelvassoApiInternalEvent::ENGINE_SEND_MESSAGE);
  e.message = Value::record({{"event", event}, {"value", std::move(value)}, {"error_id", errorId}});
  r->dispatchEvent(e);
}

void PortalEngine::sendModal(Value value) {
  auto r = root();
  if (!r) return;
  PortalEngineEvent e(TelvassoApiInternalEvent::ENGINE_MODAL_FORM);
  e.value = std::move(value);
  r->dispatchEvent(e);
}

void PortalEngine::sendExternalDisplayObject(const std::string& name, Value url) {
  auto r = root();
  if (!r) return;
  PortalEngineEvent e(TelvassoApiInternalEvent::ENGINE_INI_EXTERNAL_DISPLAY_OBJECT);
  e.value = Value::record({{"name", name}, {"url", std::move(url)}});
  r->dispatchEvent(e);
}

Value TelvassoMinimalEngine::action(const std::string& name, const List&) {
  // The start action reports the engine as initialised first and then sends modal value 0; other
  // actions do nothing and answer undefined.
  if (name == "action_ini") {
    sendMessage(TelvassoApiEvent::API_INITIALISED);
    sendModal(0);
  }
  return Value();
}

}  // namespace api::classes
