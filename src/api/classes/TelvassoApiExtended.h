#pragma once
// The single door between the game and the portal engine. The first
// "action_ini" sets up logging, opens the program to the portal's origin,
// stores the ids, covers the stage, chooses the language, holds the start call
// and starts the engine: downloaded, checked against its digest, inflated and
// loaded, else the program's own copy, else a start without engine once the
// program file is loaded. Later actions go to the engine; a few get a local
// answer when it is silent. The engine's messages become portal events on the
// bridge's own dispatcher, where the facade's listeners live.
#include <memory>
#include <string>

#include "api/Value.h"
#include "runtime/core/EventDispatcher.h"

namespace api::classes {

class Background;

class TelvassoApiExtended {
 public:
  TelvassoApiExtended() = delete;

  // The largest engine module accepted after inflating.
  static constexpr std::size_t kMaxEngineBytes = 4u << 20;
  static constexpr const char* NO_ENGINE_VALUE = "application loaded w/o Telvasso API";

  // The action name, then its arguments. Throws std::runtime_error while no
  // engine is loaded (all but the first "action_ini"); the engine's own errors pass through.
  static Value action(const std::string& name, List args = {});

  static void addEventListener(const std::string& type, const rt::ListenerHandle& listener, bool useCapture = false,
                               int priority = 0, bool weak = false);
  static void removeEventListener(const std::string& type, const rt::ListenerHandle& listener,
                                  bool useCapture = false);

  static bool hasEventListener(const std::string& type);

  // Raises a portal event: a TelvassoApiEvent of that type carrying a new message.
  static void raise(const std::string& type, Value value = nullptr, double errorId = -1);

  // State, for the facade and tests.
  static bool iniHandled();
  static bool engineReady();
  static std::size_t queued();
  static std::shared_ptr<Background> cover();
};

}  // namespace api::classes
