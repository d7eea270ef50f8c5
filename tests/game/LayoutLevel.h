#pragma once
// Small puzzle levels written as layout trees, for tests that play a level
// through the real level state: leaves as the game store's dictionary holds
// them, and a state maker for LevelObjects.
#include <memory>
#include <string>
#include <vector>

#include "game/LevelObjectsHarness.h"
#include "game/states/LevelState.h"
#include "tandril/depositary/virtual/VirtualDisplayObject.h"

namespace leveltest {

inline rt::Record leaf(const std::string& name, const std::string& className, double x, double y, double w = 50,
                       double h = 50, double r = 0, rt::Record keys = rt::Record::object()) {
  keys["className"] = className;
  return rt::Record{{"t", 0},
                    {"n", name},
                    {"cl", "Clip"},
                    {"x", x},
                    {"y", y},
                    {"w", w},
                    {"h", h},
                    {"r", r},
                    {"nf", 1},
                    {"pr", keys},
                    {"ch", rt::Record::array()}};
}

inline game::states::LevelState::LevelTreePtr layoutTree(std::vector<rt::Record> leaves) {
  rt::Record children = rt::Record::array();
  for (auto& l : leaves) children.push_back(std::move(l));
  rt::Record tree = {{"t", 0}, {"n", "root"}, {"cl", "LevelTest"},          {"x", 0},
                     {"y", 0}, {"nf", 1},     {"pr", rt::Record::object()}, {"ch", children}};
  return tandril::depositary::virtual_::VirtualDisplayObject::cloneByObject(
      std::make_shared<const rt::Record>(std::move(tree)));
}

// A LevelObjects maker that plays the tree through the puzzle level state.
inline LevelObjects::StateMaker puzzleLevel(game::states::LevelState::LevelTreePtr tree,
                                            std::shared_ptr<game::states::LevelState>* out = nullptr) {
  return [tree, out](const rt::ContainerPtr& container) {
    auto state = std::make_shared<game::states::LevelState>(container, tree);
    if (out) *out = state;
    return state;
  };
}

// An object that runs its update first among the level's objects, right after
// the physics step: where things are while the contact notices are handled.
class StepProbe : public engine::GameObject {
 public:
  explicit StepProbe(std::function<void(double)> probe) : GameObject("probe"), _probe(std::move(probe)) {}
  void update(double dt) override { _probe(dt); }

 protected:
  void init() override { setUpdateCallEnabled(true); }

 private:
  std::function<void(double)> _probe;
};

}  // namespace leveltest
