/*
 * Keeps the loader in use and provides the default one, which maps engine names to factories. load
 * parses the manifest, makes the named engine at once and hands it to the callback through a
 * delayed request. An unknown format or name still reaches the callback, with a null engine.
 */
#include "api/classes/EngineCodeLoader.h"

#include "runtime/core/Record.h"
#include "runtime/core/Runtime.h"
#include "runtime/io/JsonReader.h"

namespace api::classes {

namespace {
std::shared_ptr<EngineCodeLoader>& slot() {
  static std::shared_ptr<EngineCodeLoader> loader = std::make_shared<BuiltInEngineLoader>();
  return loader;
}
}  // namespace

EngineCodeLoader& EngineCodeLoader::current() { return *slot(); }

void EngineCodeLoader::setCurrent(std::shared_ptr<EngineCodeLoader> loader) {
  // Null brings in a fresh built-in loader, so engines added to an earlier one are not carried
  // over.
  slot() = loader ? std::move(loader) : std::make_shared<BuiltInEngineLoader>();
}

BuiltInEngineLoader::BuiltInEngineLoader() {
  add(TelvassoMinimalEngine::NAME, [] { return std::make_shared<TelvassoMinimalEngine>(); });
}

std::string BuiltInEngineLoader::manifest(const std::string& engineName) {
  return rt::Record{{"format", FORMAT}, {"engine", engineName}}.dump();
}

void BuiltInEngineLoader::load(const std::string& moduleBytes, Done done) {
  std::shared_ptr<PortalEngine> engine;
  rt::Record m = rt::parseJson(moduleBytes);
  if (m.is_object() && m.value("format", std::string()) == FORMAT) {
    auto it = engines_.find(m.value("engine", std::string()));
    if (it != engines_.end()) engine = it->second();
  }
  // Code loads complete on a later frame, as a module load does.
  rt::Runtime::instance().nativeDelays().request([done = std::move(done), engine] { done(engine); });
}

}  // namespace api::classes
