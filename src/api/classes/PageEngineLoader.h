#pragma once
// The engine loader of a web page. A package naming a built-in engine starts
// that engine, as the built-in loader does (the program's own copy is one);
// any other module is the engine's script, which the page runs through a
// script element whose integrity is the module's SHA-256, so the page runs
// exactly the bytes that passed the download's digest check. The program
// installs it when it starts in a page; tests give it a fake page.
#include <map>
#include <memory>

#include "api/classes/EngineCodeLoader.h"
#include "runtime/platform/PageBridge.h"

namespace api::classes {

class PageScriptEngine;

class PageEngineLoader : public EngineCodeLoader, public std::enable_shared_from_this<PageEngineLoader> {
 public:
  // Page functions and callbacks of the script engines.
  static constexpr const char* LOAD = "pogglewoodLoadEngine";         // (id, script, integrity) -> true when started
  static constexpr const char* ACTION = "pogglewoodEngineAction";     // (id, name, arguments) -> answer
  static constexpr const char* LOADED = "pogglewoodEngineLoaded";     // callback (id, ok)
  static constexpr const char* EVENT = "pogglewoodEngineEvent";       // callback (id, type, data)

  void load(const std::string& moduleBytes, Done done) override;

  // "sha256-" and the Base64 of the script's SHA-256.
  static std::string integrityOf(const std::string& script);

 private:
  void listen(rt::PageBridge& page);
  void loaded(const rt::Record& args);
  void event(const rt::Record& args);
  void fail(Done done);

  BuiltInEngineLoader builtIn_;
  rt::PageBridge* listening_ = nullptr;
  int nextId_ = 0;
  std::map<int, Done> pending_;
  std::map<int, std::weak_ptr<PageScriptEngine>> engines_;
};

// An engine whose code runs in the page: actions go to it through the bridge,
// its events come back as the page's callbacks.
class PageScriptEngine : public PortalEngine {
 public:
  explicit PageScriptEngine(int id) : id_(id) {}
  std::shared_ptr<rt::DisplayObjectContainer> root() override { return root_; }
  Value action(const std::string& name, const List& args) override;
  void pageEvent(const std::string& type, const rt::Record& data);

 private:
  int id_;
  std::shared_ptr<rt::Sprite> root_ = std::make_shared<rt::Sprite>();
};

// Portal values as the page sees them: the game information goes as its
// record; display objects and other API objects stay in the program and go
// as null; undefined goes as null.
rt::Record toPageValue(const Value& value);
Value fromPageValue(const rt::Record& value);

}  // namespace api::classes
