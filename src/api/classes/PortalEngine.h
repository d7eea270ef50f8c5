#pragma once
// The portal engine as the portal API sees it: a root display container that
// goes topmost on the stage, one "action" entry taking an action name and its
// arguments and answering at once, and three events raised on the root.
#include <memory>
#include <string>

#include "api/Value.h"
#include "runtime/core/Event.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace api::classes {

// An event the engine raises on its root: "api_engine_message" with `message`
// (a record of event, value, error_id), "api_engine_modal" with `value`,
// "api_external_display_object" with `value` (a record of name, url).
struct PortalEngineEvent : rt::Event {
  explicit PortalEngineEvent(std::string type) : rt::Event(std::move(type)) {}
  Value message;
  Value value;
};

class PortalEngine {
 public:
  static constexpr const char* ACTION = "action";

  virtual ~PortalEngine() = default;
  // Null when the module's root is not a display container.
  virtual std::shared_ptr<rt::DisplayObjectContainer> root() = 0;
  // The action and its arguments in order; undefined is "no answer".
  virtual Value action(const std::string& name, const List& args) = 0;

  // Raises an engine event on the root (helpers for engines).
  void sendMessage(const std::string& event, Value value = nullptr, double errorId = -1);
  void sendModal(Value value);
  void sendExternalDisplayObject(const std::string& name, Value url);
};

// The engine a program file can hold: it takes the start call, announces
// "event_api_initialised", uncovers the game, and answers nothing else.
class TelvassoMinimalEngine : public PortalEngine {
 public:
  static constexpr const char* NAME = "TelvassoMinimalEngine";

  std::shared_ptr<rt::DisplayObjectContainer> root() override { return root_; }
  Value action(const std::string& name, const List& args) override;

 private:
  std::shared_ptr<rt::Sprite> root_ = std::make_shared<rt::Sprite>();
};

}  // namespace api::classes
