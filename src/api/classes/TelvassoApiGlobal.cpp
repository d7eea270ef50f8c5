/*
 * Holds the settings and state shared by the portal bridge, with the helpers built on them for
 * engine calls, game information, packed text, text encoding and period numbers. configure checks
 * the settings and ini then copies the engine address into st_securi_url, so configure has to run
 * first. Site and partner names are asked of the engine, and the stored ones serve only when that
 * call fails. The stage and root are held weakly, the engine strongly.
 */
#include "api/classes/TelvassoApiGlobal.h"

#include <chrono>
#include <cmath>
#include <stdexcept>

#include "api/TelvassoApiActions.h"
#include "api/TelvassoApiLocalization.h"
#include "api/utils/Base64.h"
#include "api/utils/URL.h"
#include "api/utils/ValueCodec.h"
#include "api/utils/Zlib.h"
#include "runtime/core/Log.h"
#include "runtime/core/Runtime.h"
#include "runtime/native/NativeStage.h"
#include "runtime/platform/Platform.h"

namespace api::classes {

namespace {

struct State {
  std::weak_ptr<rt::native::NativeStage> stage;
  std::weak_ptr<rt::DisplayObject> root;
  std::shared_ptr<PortalEngine> engine;
  Value siteName = "unset";
  Value partnerName = "unset";
  // "error" means not found yet; domain looks again on each call until it has a result.
  std::string domain = "error";
  std::string engineUrl;
  std::function<double()> clock;
};

State& state() {
  static State s;
  return s;
}

// A SHA-256 digest has 32 bytes, hence 64 hex digits. The cast is needed because isxdigit is
// undefined for negative char values.
bool isHexDigest(const std::string& s) {
  if (s.size() != 64) return false;
  for (char c : s)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// Asks the engine; none when that fails.
std::optional<Value> askEngine(const char* action) {
  // Catches both the throw for a missing engine and an error from the engine itself, so callers
  // have one case to handle.
  try {
    return TelvassoApiGlobal::engineAction(action, {});
  } catch (...) {
    return std::nullopt;
  }
}

// Numbers the periods since the clock's zero, rounded to the nearest, so the number changes
// halfway through a period. With n 1 and a period of a day, 35 hours is 1.46 and gives "1", while
// 36 hours is 1.5 and gives "2".
std::string cash(double n, double periodMs) {
  double q = TelvassoApiGlobal::nowMs() / (n * periodMs);
  return numberToText(std::floor(q + 0.5));
}

}  // namespace

void TelvassoApiGlobal::configure(const rt::Record& settings) {
  auto text = [&](const char* key) {
    auto it = settings.find(key);
    return it != settings.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  state().engineUrl = text("engine_url");
  if (!rt::isWebAddress(state().engineUrl)) {
    rt::log("Error: the portal engine address is not a web address");
    // Without an address startDownload goes straight to the embedded engine.
    state().engineUrl.clear();
  }
  st_engine_digest = text("engine_sha256");
  if (!isHexDigest(st_engine_digest)) {
    rt::log("Error: the portal engine digest is not 64 hex digits");
    st_engine_digest.clear();
  }
  st_portal_origin = text("portal_origin");
  if (!rt::Platform::isScriptingOrigin(st_portal_origin)) {
    rt::log("Error: the portal origin is not an https origin");
    // Left empty, this makes firstIni skip opening the program to an origin.
    st_portal_origin.clear();
  }
  // Rebuilt from nothing, so pages of an earlier call do not linger. Entries that are not web
  // addresses are left out.
  portalHomePages.clear();
  auto pages = settings.find("home_pages");
  if (pages != settings.end() && pages->is_object())
    for (auto& [id, url] : pages->items())
      if (url.is_string() && rt::isWebAddress(url.get<std::string>())) portalHomePages[id] = url.get<std::string>();
}

void TelvassoApiGlobal::ini() { st_securi_url = state().engineUrl; }

std::shared_ptr<rt::native::NativeStage> TelvassoApiGlobal::stage() { return state().stage.lock(); }

// A null stage clears the stage but leaves the root as it was. If finding the root throws, as
// shared_from_this does for an object no shared_ptr owns, both are cleared.
void TelvassoApiGlobal::stage(const std::shared_ptr<rt::native::NativeStage>& s) {
  state().stage = s;
  if (!s) return;
  try {
    rt::DisplayObject* top = s->root();
    state().root = top ? top->shared_from_this() : rt::DisplayObjectPtr(s);
  } catch (...) {
    state().stage.reset();
    state().root.reset();
  }
}

rt::DisplayObjectPtr TelvassoApiGlobal::root() { return state().root.lock(); }
void TelvassoApiGlobal::root(const rt::DisplayObjectPtr& r) { state().root = r; }
std::shared_ptr<PortalEngine> TelvassoApiGlobal::engine() { return state().engine; }
void TelvassoApiGlobal::engine(std::shared_ptr<PortalEngine> e) { state().engine = std::move(e); }

// When the engine answers with nothing, that is returned as it is and not replaced by the stored
// name.
Value TelvassoApiGlobal::site_name() {
  if (auto answer = askEngine(TelvassoApiActions::GET_SITE_NAME))
    return answer->isNothing() ? *answer : Value(answer->toText());
  return state().siteName;
}
void TelvassoApiGlobal::site_name(Value v) { state().siteName = std::move(v); }

Value TelvassoApiGlobal::partner_name() {
  if (auto answer = askEngine(TelvassoApiActions::GET_PARTNER_NAME))
    return answer->isNothing() ? *answer : Value(answer->toText());
  return state().partnerName;
}
void TelvassoApiGlobal::partner_name(Value v) { state().partnerName = std::move(v); }

std::string TelvassoApiGlobal::language() { return TelvassoApiLocalization::language(); }
void TelvassoApiGlobal::language(const std::string& v) { TelvassoApiLocalization::language(v); }

// Needs a stage and a program address that parses. An address without a host gives "local", and
// the first result is kept for later calls.
std::string TelvassoApiGlobal::domain() {
  State& s = state();
  if (s.domain != "error") return s.domain;
  if (!stage()) return s.domain;
  std::string address = rt::Runtime::instance().platform().programUrl();
  if (address.empty()) return s.domain;
  utils::URL url(address);
  if (!url.url()) return s.domain;
  s.domain = url.host() ? *url.host() : "local";
  return s.domain;
}

std::map<std::string, std::string> TelvassoApiGlobal::zephalvars() {
  try {
    return rt::Runtime::instance().platform().startParameters();
  } catch (...) {
    return {};
  }
}

Value TelvassoApiGlobal::engineAction(const std::string& name, const List& args) {
  // This copy keeps the engine alive through the call, even if the call replaces the stored one.
  auto e = state().engine;
  if (!e) throw std::runtime_error("no portal engine is loaded");
  return e->action(name, args);
}

void TelvassoApiGlobal::getURL(const std::string& address, const std::string&) {
  rt::Runtime::instance().platform().openUrl(address);
}

std::shared_ptr<TelvassoApiGameInfo> TelvassoApiGlobal::getGameInfo() {
  auto info = std::make_shared<TelvassoApiGameInfo>();
  // Both names are asked of a loaded engine, so it gets these two requests before the start call
  // that forward is preparing.
  Value site = site_name();
  Value partner = partner_name();
  List languages;
  for (auto& l : *TelvassoApiLocalization::languages()) languages.push_back(l);
  info->ini(site, partner, game_name, multilanguage, Value::list(std::move(languages)),
            TelvassoApiLocalization::language(), st_api_version, rt::Runtime::instance().platform().capabilities(),
            rt::Runtime::instance().platform().programUrl());
  return info;
}

// Encodes the value, deflates it and writes it as Base64, with no key involved; uncryptObj undoes
// the steps in reverse.
std::string TelvassoApiGlobal::cryptObj(const Value& value) {
  return utils::base64Encode(utils::zlibDeflate(utils::encodeValue(value)));
}

Value TelvassoApiGlobal::uncryptObj(const std::string& text) {
  // The same limit is passed to both steps, once for the packed bytes and once for the inflated
  // ones.
  auto packed = utils::base64Decode(text, kMaxPackedBytes);
  if (!packed) throw utils::PackingError("packed text is not Base64");
  auto bytes = utils::zlibInflate(*packed, kMaxPackedBytes);
  if (!bytes) throw utils::PackingError("packed text does not inflate");
  return utils::decodeValue(*bytes);
}

// Besides returning the text, this leaves the caller's own bytes deflated.
std::string TelvassoApiGlobal::cryptByteArray(std::string& bytes) {
  bytes = utils::zlibDeflate(bytes);
  return utils::base64Encode(bytes);
}

std::string TelvassoApiGlobal::uncrypByteArray(const std::string& text) {
  auto packed = utils::base64Decode(text, kMaxPackedBytes);
  // Failure gives an empty string here, where uncryptObj throws, so a caller cannot tell bad text
  // from packed empty bytes.
  if (!packed) return {};
  return utils::zlibInflate(*packed, kMaxPackedBytes).value_or(std::string());
}

// Turns UTF-16 units into UTF-8, using one to four bytes by the size of the code: 0xE9 becomes C3
// A9.
std::string TelvassoApiGlobal::toText(const std::vector<std::uint16_t>& codes) {
  std::string out;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    std::uint32_t c = codes[i];
    // A surrogate pair joins into one letter; a lone surrogate stands for itself.
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < codes.size() && codes[i + 1] >= 0xDC00 && codes[i + 1] < 0xE000) {
      // D83D and DE00 give 10000 + F400 + 200 = 1F600 in hex, written below as F0 9F 98 80. The
      // extra step of i skips the second half.
      c = 0x10000 + ((c - 0xD800) << 10) + (codes[i + 1] - 0xDC00);
      ++i;
    }
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::vector<std::uint16_t> TelvassoApiGlobal::fromText(const std::string& text) {
  std::vector<std::uint16_t> out;
  for (std::size_t i = 0; i < text.size();) {
    auto b = static_cast<unsigned char>(text[i]);
    // The lead byte tells how many bytes follow; -1 marks a continuation byte standing where a
    // lead should be.
    int extra = b < 0x80 ? 0 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
    std::uint32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    // A stray byte or a sequence cut off by the end becomes U+FFFD, and reading goes on one byte
    // later. In a text of 3 bytes, a lead of E2 at index 1 needs index 3, so it is replaced.
    if (extra < 0 || i + extra >= text.size() + (extra ? 0 : 1)) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    for (int k = 1; k <= extra; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    i += extra + 1;
    if (c >= 0x10000) {
      // The reverse of the joining in toText: 1F600 less 10000 is F600 in hex, whose upper part 3D
      // gives D83D and lower ten bits 200 give DE00.
      c -= 0x10000;
      out.push_back(static_cast<std::uint16_t>(0xD800 + (c >> 10)));
      out.push_back(static_cast<std::uint16_t>(0xDC00 + (c & 0x3FF)));
    } else {
      out.push_back(static_cast<std::uint16_t>(c));
    }
  }
  return out;
}

double TelvassoApiGlobal::nowMs() {
  if (state().clock) return state().clock();
  using namespace std::chrono;
  return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

// Replaces the time source of nowMs, and with it the period numbers; an empty function brings the
// system clock back.
void TelvassoApiGlobal::setClock(std::function<double()> clock) { state().clock = std::move(clock); }

std::string TelvassoApiGlobal::getCashSecond(double n) { return cash(n, 1000.0); }
std::string TelvassoApiGlobal::getCashMinute(double n) { return cash(n, 60.0 * 1000); }
std::string TelvassoApiGlobal::getCashHour(double n) { return cash(n, 60.0 * 60 * 1000); }
std::string TelvassoApiGlobal::getCashDay(double n) { return cash(n, 24.0 * 60 * 60 * 1000); }
std::string TelvassoApiGlobal::getCashWeek(double n) { return cash(n, 7.0 * 24 * 60 * 60 * 1000); }
std::string TelvassoApiGlobal::getCashMonth(double n) { return cash(n, 30.0 * 24 * 60 * 60 * 1000); }
std::string TelvassoApiGlobal::getCashYear(double n) { return cash(n, 365.0 * 24 * 60 * 60 * 1000); }

}  // namespace api::classes
