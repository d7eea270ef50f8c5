// The level-object builder: a level's layout tree into game objects.
#include "engine/core/Engine.h"
#include "games/GameEngine.h"
#include "games/LevelObjectClasses.h"
#include "runtime/core/Log.h"

namespace games {

namespace {

// Keys of a node's parameters that belong to the authoring tool, not to the object.
bool isBuilderKey(const std::string& key) { return key == "className" || key == "componentInspectorSetting"; }

// The geometry goes in first and the parameters after it, so a parameter can override the node's
// own value. A node at x 10 with className "a", x 25 and speed 3 gives a record with x 25, speed 3
// and no className.
rt::Record parameterRecord(const tandril::depositary::virtual_::VirtualDisplayObject& node, const rt::Record& params) {
  rt::Record record = rt::Record::object();
  record["x"] = node.x();
  record["y"] = node.y();
  record["width"] = node.width();
  record["height"] = node.height();
  record["rotation"] = node.rotation();
  for (auto it = params.begin(); it != params.end(); ++it)
    if (!isBuilderKey(it.key())) record[it.key()] = it.value();
  return record;
}

}  // namespace

std::vector<engine::GameObjectPtr> GameEngine::OrchalFromVirtualTavrel(
    const tandril::depositary::virtual_::VirtualDisplayObject& levelTree, bool addToCurrentState) {
  std::vector<engine::GameObjectPtr> created;
  const auto& classes = LevelObjectClasses::instance();
  for (const auto& child : levelTree.childrens()) {
    const rt::Record* params = child->params();
    // Children without a parameter object or a usable className are passed over silently; a name
    // that is given but not registered is logged further down.
    if (!params || !params->is_object()) continue;
    auto className = params->find("className");
    if (className == params->end() || !className->is_string()) continue;
    // A reference into the child's own parameters, which stays valid because parameterRecord reads
    // them and fills a separate record.
    const std::string& name = className->get_ref<const std::string&>();
    if (name.empty()) continue;
    auto object = classes.create(name, child->name(), parameterRecord(*child, *params));
    if (!object) {
      rt::log("Error OrchalFromVirtualTavrel: no level-object class '" + name + "' for " + child->name());
      continue;
    }
    created.push_back(std::move(object));
  }
  if (addToCurrentState) {
    engine::Engine* engine = engine::Engine::instance();
    // A missing engine is treated like a missing state: the objects are still built and returned,
    // just not added.
    engine::StatePtr state = engine ? engine->currentState() : nullptr;
    if (!state) {
      // An empty list loses nothing by the missing state, so it gives no log line.
      if (!created.empty()) rt::log("Error OrchalFromVirtualTavrel: no current state to add the objects to");
    } else {
      for (const auto& object : created) state->add(object);
    }
  }
  return created;
}

}  // namespace games
