#ifdef __EMSCRIPTEN__
#include "runtime/platform/WebPageBridge.h"

#include <emscripten.h>

#include <stdexcept>

#include "runtime/core/Runtime.h"
#include "runtime/io/JsonReader.h"

namespace {

// Calls the page function of that name ("f" or "console.log": a dotted path
// from window) with the JSON list of arguments spread. Gives the length
// of the answer's JSON ("null" for none), -1 when the page lacks the
// function, -2 when it threw; the answer or the error waits for take.
EM_JS(int, pogglewood_bridge_call, (const char* name, const char* args), {
  var path = UTF8ToString(name).split(".");
  var owner = window;
  for (var i = 0; i + 1 < path.length && owner; ++i) owner = owner[path[i]];
  var f = owner ? owner[path[path.length - 1]] : undefined;
  if (typeof f !== "function") return -1;
  try {
    var answer = f.apply(owner, JSON.parse(UTF8ToString(args)));
    Module.pogglewoodAnswer = JSON.stringify(answer === undefined ? null : answer);
    if (Module.pogglewoodAnswer === undefined) Module.pogglewoodAnswer = "null";
  } catch (e) {
    Module.pogglewoodAnswer = String(e && e.message || e);
    return -2;
  }
  return lengthBytesUTF8(Module.pogglewoodAnswer);
});

EM_JS(void, pogglewood_bridge_take, (char* out, int size), { stringToUTF8(Module.pogglewoodAnswer || "", out, size); });

// Makes window[name] a function that queues [name, arguments].
EM_JS(void, pogglewood_bridge_expose, (const char* name), {
  var n = UTF8ToString(name);
  Module.pogglewoodCallbacks = Module.pogglewoodCallbacks || [];
  window[n] = function() {
    Module.pogglewoodCallbacks.push(JSON.stringify([n, Array.prototype.slice.call(arguments)]));
  };
});

// The length of the oldest queued callback's JSON, -1 when none is queued;
// take then copies it out and drops it from the queue.
EM_JS(int, pogglewood_bridge_next, (), {
  var q = Module.pogglewoodCallbacks;
  if (!q || !q.length) return -1;
  Module.pogglewoodAnswer = q.shift();
  return lengthBytesUTF8(Module.pogglewoodAnswer);
});

std::string take(int length) {
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  pogglewood_bridge_take(text.data(), length + 1);
  text.resize(static_cast<std::size_t>(length));
  return text;
}

}  // namespace

namespace rt {

WebPageBridge::WebPageBridge() {
  Runtime::instance().nativeEnterFrame().add([this] { deliver(); });
}

Record WebPageBridge::call(const std::string& function, const Record& args) {
  int n = pogglewood_bridge_call(function.c_str(), (args.is_array() ? args : Record::array({args})).dump().c_str());
  if (n == -1) throw std::runtime_error("the page has no function " + function);
  if (n < 0) throw std::runtime_error("the page function " + function + " failed: " + take(0));
  return parseJson(take(n));
}

void WebPageBridge::addCallback(const std::string& name, Callback callback) {
  callbacks_[name] = std::move(callback);
  pogglewood_bridge_expose(name.c_str());
}

void WebPageBridge::deliver() {
  for (int n = pogglewood_bridge_next(); n >= 0; n = pogglewood_bridge_next()) {
    Record call = parseJson(take(n));
    if (!call.is_array() || call.size() != 2 || !call[0].is_string()) continue;
    auto it = callbacks_.find(call[0].get<std::string>());
    if (it == callbacks_.end()) continue;
    Callback callback = it->second;  // a callback may replace itself
    callback(call[1]);
  }
}

}  // namespace rt
#endif
