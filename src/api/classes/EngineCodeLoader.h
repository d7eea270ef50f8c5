#pragma once
// Turns inflated engine bytes into a running engine. Only verified bytes or
// the program file's own copy reach it. This program's loader accepts an
// engine package whose manifest names an engine built into the program; a
// web-page build gives the same interface a loader for verified script.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "api/classes/PortalEngine.h"

namespace api::classes {

class EngineCodeLoader {
 public:
  // Called once, on a later frame: the engine, or null when the bytes could not be loaded.
  using Done = std::function<void(std::shared_ptr<PortalEngine>)>;

  virtual ~EngineCodeLoader() = default;
  virtual void load(const std::string& moduleBytes, Done done) = 0;

  // The loader in use (the built-in engine loader until another is set).
  static EngineCodeLoader& current();
  static void setCurrent(std::shared_ptr<EngineCodeLoader> loader);
};

// A package is the JSON manifest {"format": "telvasso-engine-package", "engine": NAME}.
class BuiltInEngineLoader : public EngineCodeLoader {
 public:
  static constexpr const char* FORMAT = "telvasso-engine-package";
  using Factory = std::function<std::shared_ptr<PortalEngine>()>;

  BuiltInEngineLoader();
  // The engines a manifest may name (the minimal engine from the start).
  void add(const std::string& name, Factory factory) { engines_[name] = std::move(factory); }
  void load(const std::string& moduleBytes, Done done) override;

  // The package text naming a built-in engine.
  static std::string manifest(const std::string& engineName);

 private:
  std::map<std::string, Factory> engines_;
};

}  // namespace api::classes
