#pragma once
// A level state that raises its signals when a test asks, and the factory that
// hands it out from the level engine, noting what each request asked for.
#include <memory>
#include <vector>

#include "GameQor.h"
#include "game/states/BaseLevelState.h"
#include "tandril/forms/ZuvoTandrilGameFrameworkFormAssets.h"

namespace testsupport {

class TestLevelState : public game::states::BaseLevelState {
 public:
  using BaseLevelState::BaseLevelState;

  void win(unsigned stars, unsigned score = 0, bool bonus = false) {
    victorySignal.dispatch(framesCount(), stars, bonus, score);
  }
  void lose() { failSignal.dispatch(10); }

  void destroy() override {
    if (!destroyed()) ++destroyCount;
    BaseLevelState::destroy();
  }
  int destroyCount = 0;
};

struct LevelRequest {
  GameQor::LevelTreePtr levelTree;
  int bonusLevelId = -1;
  rt::TextFieldPtr timeField;
  std::shared_ptr<TestLevelState> state;
};

// Makes GameQor hand out test states; the requests are noted in order. The
// puzzle levels' layout trees that no store holds are given as empty trees.
class TestLevelStates {
 public:
  TestLevelStates() {
    auto& assets = tandril::forms::ZuvoTandrilGameFrameworkFormAssets::instance();
    _lookup = assets.getVirtualDisplayObjectByName;
    assets.getVirtualDisplayObjectByName = [this](const std::string& name) -> GameQor::LevelTreePtr {
      if (auto tree = _lookup(name)) return tree;
      if (name.rfind("Level", 0) != 0) return nullptr;
      rt::Record node = {{"t", 0}, {"n", "instance1"}, {"cl", name}, {"x", 0}, {"y", 0},
                         {"nf", 1}, {"pr", rt::Record::object()}, {"ch", rt::Record::array()}};
      return tandril::depositary::virtual_::VirtualDisplayObject::cloneByObject(
          std::make_shared<const rt::Record>(std::move(node)));
    };
    _factory = GameQor::instance()->levelStateFactory();
    GameQor::instance()->levelStateFactory([this](const rt::ContainerPtr& container, const GameQor::LevelTreePtr& tree,
                                                   int bonus, const rt::TextFieldPtr& timeField) {
      auto state = std::make_shared<TestLevelState>(container);
      requests.push_back({tree, bonus, timeField, state});
      return state;
    });
  }
  ~TestLevelStates() {
    tandril::forms::ZuvoTandrilGameFrameworkFormAssets::instance().getVirtualDisplayObjectByName = _lookup;
    GameQor::instance()->levelStateFactory(_factory);
  }
  std::shared_ptr<TestLevelState> last() const { return requests.empty() ? nullptr : requests.back().state; }

  std::vector<LevelRequest> requests;

 private:
  std::function<GameQor::LevelTreePtr(const std::string&)> _lookup;
  GameQor::LevelStateFactory _factory;
};

}  // namespace testsupport
