/*
 * Starts an engine through the built-in loader or by passing its script to the page. For a script,
 * load files the callback under a new id and calls the page; the page's answer for that id runs
 * the callback with a PageScriptEngine or null. That engine's actions then go out over the bridge
 * under the same id, and page events find it again through a table of weak references.
 */
#include "api/classes/PageEngineLoader.h"

#include <cmath>

#include "api/classes/TelvassoApiGameInfo.h"
#include "api/utils/Base64.h"
#include "api/utils/Sha256.h"
#include "runtime/core/Runtime.h"
#include "runtime/io/JsonReader.h"

namespace api::classes {

namespace {

// An object with a "format" key counts as a package whatever the format says; an unknown one then
// fails in the built-in loader and is not run as script.
bool isPackage(const std::string& module) {
  rt::Record m = rt::parseJson(module);
  return m.is_object() && m.contains("format");
}

// Two hex digits make one byte, "2cf2" giving 0x2c and 0xf2, because the integrity text needs
// Base64 of the raw digest and not of its hex form.
std::string hexToBytes(const std::string& hex) {
  std::string out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return out;
}

int idOf(const rt::Record& v) {
  if (!v.is_number()) return -1;
  double d = v.get<double>();
  // The range is checked before the cast, since casting a double that does not fit an int is
  // undefined. Ids start at 1, so -1 matches no entry.
  return std::isfinite(d) && d >= 0 && d < 1e9 ? static_cast<int>(d) : -1;
}

}  // namespace

std::string PageEngineLoader::integrityOf(const std::string& script) {
  return "sha256-" + utils::base64Encode(hexToBytes(utils::sha256Hex(script)));
}

void PageEngineLoader::fail(Done done) {
  // The failure is reported through a delayed request, so the caller's callback does not run
  // inside load.
  rt::Runtime::instance().nativeDelays().request([done = std::move(done)] { done(nullptr); });
}

void PageEngineLoader::listen(rt::PageBridge& page) {
  // Callbacks are added once per bridge; a different bridge gets its own set.
  if (listening_ == &page) return;
  listening_ = &page;
  // The page keeps these callbacks, so they hold the loader weakly. The loader must be owned by a
  // shared_ptr, or the weak pointer is empty and page answers are ignored.
  std::weak_ptr<PageEngineLoader> weak = weak_from_this();
  page.addCallback(LOADED, [weak](const rt::Record& args) {
    if (auto self = weak.lock()) self->loaded(args);
  });
  page.addCallback(EVENT, [weak](const rt::Record& args) {
    if (auto self = weak.lock()) self->event(args);
  });
}

void PageEngineLoader::load(const std::string& moduleBytes, Done done) {
  if (isPackage(moduleBytes)) {
    builtIn_.load(moduleBytes, std::move(done));
    return;
  }
  auto page = rt::PageBridge::current();
  if (!page) {
    fail(std::move(done));
    return;
  }
  int id = ++nextId_;
  // Filed before the page is called, because the page may report the script as loaded while that
  // call is still running.
  pending_[id] = std::move(done);
  bool started = false;
  try {
    listen(*page);
    // The script goes as JSON text: bytes that are not UTF-8 are no script.
    rt::Record args = rt::Record::array({id, moduleBytes, integrityOf(moduleBytes)});
    args.dump();
    started = page->call(LOAD, args) == rt::Record(true);
  } catch (...) {
    // The page lacks the loader or refused the script.
  }
  // Looked up again because the page may already have answered during the call. The entry is then
  // gone and its callback has run, so failing here too would answer twice.
  auto it = pending_.find(id);
  if (started || it == pending_.end()) return;
  Done d = std::move(it->second);
  pending_.erase(it);
  fail(std::move(d));
}

void PageEngineLoader::loaded(const rt::Record& args) {
  if (!args.is_array() || args.size() < 2) return;
  auto it = pending_.find(idOf(args[0]));
  if (it == pending_.end()) return;
  int id = it->first;
  Done done = std::move(it->second);
  // The entry goes before the callback runs, so a repeated answer for this id finds nothing and
  // the callback may safely start another load.
  pending_.erase(it);
  std::shared_ptr<PageScriptEngine> engine;
  if (args[1] == rt::Record(true)) {
    engine = std::make_shared<PageScriptEngine>(id);
    // Registered before done runs, so events sent while done is running reach the engine. The
    // table does not own it; the receiver of the engine must keep it alive.
    engines_[id] = engine;
  }
  done(engine);
}

void PageEngineLoader::event(const rt::Record& args) {
  if (!args.is_array() || args.size() < 3 || !args[1].is_string()) return;
  auto it = engines_.find(idOf(args[0]));
  if (it == engines_.end()) return;
  // An engine already released has its entry dropped when its next event arrives.
  if (auto engine = it->second.lock())
    engine->pageEvent(args[1].get<std::string>(), args[2]);
  else
    engines_.erase(it);
}

Value PageScriptEngine::action(const std::string& name, const List& args) {
  auto page = rt::PageBridge::current();
  // Throws when no page is present, so callers of action must be ready for an exception.
  if (!page) throw std::runtime_error("the page of the portal engine is gone");
  rt::Record list = rt::Record::array();
  for (auto& a : args) list.push_back(toPageValue(a));
  return fromPageValue(page->call(PageEngineLoader::ACTION, rt::Record::array({id_, name, list})));
}

void PageScriptEngine::pageEvent(const std::string& type, const rt::Record& data) {
  Value v = fromPageValue(data);
  if (type == "api_engine_message") {
    Value errorId = v["error_id"];
    // A missing or non-number error id becomes -1, meaning no error.
    sendMessage(v["event"].toText(), v["value"], errorId.isNumber() ? errorId.numberValue() : -1);
  } else if (type == "api_engine_modal") {
    sendModal(v);
  } else if (type == "api_external_display_object") {
    sendExternalDisplayObject(v["name"].toText(), v["url"]);
  }
}

rt::Record toPageValue(const Value& value) {
  if (value.isBool()) return value.boolValue();
  if (value.isNumber()) {
    double d = value.numberValue();
    // JSON has no NaN or infinity, so these go as null.
    return std::isfinite(d) ? rt::Record(d) : rt::Record(nullptr);
  }
  if (value.isText()) return value.textValue();
  if (auto info = value.object<TelvassoApiGameInfo>()) return toPageValue(Value(info->toObject()));
  if (auto list = value.listValue()) {
    rt::Record out = rt::Record::array();
    for (auto& item : *list) out.push_back(toPageValue(item));
    return out;
  }
  if (auto fields = value.recordValue()) {
    rt::Record out = rt::Record::object();
    for (auto& [key, item] : fields->entries()) out[key] = toPageValue(item);
    return out;
  }
  return nullptr;
}

Value fromPageValue(const rt::Record& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number()) return value.get<double>();
  if (value.is_string()) return value.get<std::string>();
  if (value.is_array()) {
    List items;
    for (auto& item : value) items.push_back(fromPageValue(item));
    return Value::list(std::move(items));
  }
  if (value.is_object()) {
    auto fields = std::make_shared<Fields>();
    for (auto& [key, item] : value.items()) fields->set(key, fromPageValue(item));
    return Value(fields);
  }
  // Page null and other unmatched kinds become null, so undefined does not survive a trip to the
  // page and back.
  return nullptr;
}

}  // namespace api::classes
