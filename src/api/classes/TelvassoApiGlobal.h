#pragma once
// The portal API's shared state: the stage, the ids the game starts the API
// with, the loaded engine, the engine's address and digest, the local stand-ins
// for language, music and sound, the program file's host, the packing of
// values into text and the game information record. The bridge reads and
// writes it; everything here is open to the engine as well.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "api/Value.h"
#include "api/classes/PortalEngine.h"
#include "api/classes/TelvassoApiGameInfo.h"
#include "runtime/core/Record.h"

namespace rt::native {
class NativeStage;
}

namespace api::classes {

class TelvassoApiGlobal {
 public:
  TelvassoApiGlobal() = delete;

  static constexpr const char* ENGINE_ACTION = "action";
  static inline std::string st_api_version = "1.0.50";
  // The engine file's address (without its query), its SHA-256 digest (64 hex
  // digits), the only origin allowed to script the program, and each portal's home page.
  static inline std::string st_securi_url;
  static inline std::string st_engine_digest;
  static inline std::string st_portal_origin;
  static inline std::map<std::string, std::string> portalHomePages;

  // Reads the "telvasso" settings: "engine_url", "engine_sha256", "portal_origin",
  // "home_pages". A setting of the wrong form is logged and left empty.
  static void configure(const rt::Record& settings);
  // Sets the engine's download address from the settings.
  static void ini();

  static std::shared_ptr<rt::native::NativeStage> stage();
  // Also sets root to the stage's root; null clears the stage and keeps root.
  static void stage(const std::shared_ptr<rt::native::NativeStage>& s);
  static rt::DisplayObjectPtr root();
  static void root(const rt::DisplayObjectPtr& r);
  static std::shared_ptr<PortalEngine> engine();
  static void engine(std::shared_ptr<PortalEngine> e);

  // Texts, or null where a start argument was not a text.
  static inline Value game_name = "unset";
  static Value site_name();
  static void site_name(Value v);
  static Value partner_name();
  static void partner_name(Value v);
  static inline bool multilanguage = false;
  static std::string language();
  static void language(const std::string& v);
  static inline bool music = true;
  static inline bool sound = true;
  // The program file's host; "local" for a file on disk; "error" (tried again) while unknown.
  static std::string domain();
  static std::map<std::string, std::string> zephalvars();

  // The engine root's action; throws std::runtime_error when no engine is loaded.
  static Value engineAction(const std::string& name, const List& args);
  static void getURL(const std::string& address, const std::string& window = "_blank");
  static std::shared_ptr<TelvassoApiGameInfo> getGameInfo();

  // Packed texts: our tagged serialisation, zlib, Base64. Decoding stops at
  // kMaxPackedBytes of either form and throws utils::PackingError on any failure.
  static constexpr std::size_t kMaxPackedBytes = 1u << 20;
  static std::string cryptObj(const Value& value);
  static Value uncryptObj(const std::string& text);
  // Packs the bytes in place and returns their Base64 text.
  static std::string cryptByteArray(std::string& bytes);
  // The unpacked bytes; empty on any failure.
  static std::string uncrypByteArray(const std::string& text);

  static std::string toText(const std::vector<std::uint16_t>& codes);
  static std::vector<std::uint16_t> fromText(const std::string& text);

  // The decimal text of round(milliseconds since 1970 / (n * period)).
  static std::string getCashSecond(double n = 1);
  static std::string getCashMinute(double n = 1);
  static std::string getCashHour(double n = 1);
  static std::string getCashDay(double n = 1);
  static std::string getCashWeek(double n = 1);
  static std::string getCashMonth(double n = 1);
  static std::string getCashYear(double n = 1);
  // The wall clock in milliseconds since 1970 (settable for tests).
  static double nowMs();
  static void setClock(std::function<double()> clock);
};

}  // namespace api::classes
