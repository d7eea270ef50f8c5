#pragma once
// Lays out one item stream of a diving level ("lines" or "figures") from the
// level's balance record, region by region, at level start, and during play
// turns the figures' places into objects from the level's pools one at a time
// as the hero comes near, letting them go once it has passed. Owned and driven
// by the diving level state.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/Settings.h"
#include "game/diving/AttentionsManager.h"
#include "game/diving/BaseFigure.h"

namespace game::states {
class DiveState;
}

namespace game::diving {

class ItemsManager {
 public:
  static constexpr const char* LINE_TYPE = "lines";
  static constexpr const char* FIGURE_TYPE = "figures";
  static constexpr double LANE_WIDTH = 155;
  static constexpr double CREATE_RANGE = 700;
  static constexpr double REMOVE_RANGE = 200;
  static constexpr int LANES = 4;

  // The far bound of each region as the layout met it; a region whose class list
  // is empty leaves its entry unset. One per diving level.
  using LevelsY = std::array<std::optional<double>, 3>;

  ItemsManager(states::DiveState& state, const Settings::BonusLevel& record, std::string type, LevelsY& levelsY);

  static double laneX(int lane) { return Settings::width / 2.0 + (lane - 1.5) * LANE_WIDTH; }

  // Lays out every figure; once, after the hero exists.
  void initialize();
  void update(double timeDelta);
  void destroy();

  AttentionsManager& attentionsManager() { return _attentionsManager; }
  const std::vector<std::unique_ptr<BaseFigure>>& holdersArray() const { return _holdersArray; }
  const std::vector<FigurePlace>& placesArray() const { return _placesArray; }
  const std::vector<engine::GameObjectPtr>& itemsArray() const { return _itemsArray; }
  std::size_t nextPlace() const { return _nextPlace; }
  std::size_t placesLeft() const { return _placesArray.size() - _nextPlace; }
  const std::string& type() const { return _type; }

 private:
  const Settings::Stream& stream(const Settings::Region& region) const;
  void createNext();

  states::DiveState& _state;
  const Settings::BonusLevel& _record;
  std::string _type;
  LevelsY& _levelsY;
  std::vector<std::unique_ptr<BaseFigure>> _holdersArray;
  // Places not yet made into objects start at _nextPlace.
  std::vector<FigurePlace> _placesArray;
  std::size_t _nextPlace = 0;
  std::vector<engine::GameObjectPtr> _itemsArray;
  std::size_t _firstItem = 0;
  engine::physics::Vec2 _lastPlace;
  AttentionsManager _attentionsManager;
  bool _destroyed = false;
};

}  // namespace game::diving
