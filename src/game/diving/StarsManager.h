#pragma once
// Places the three stars of a diving level at random on the way ahead, one of
// three lanes each, and drives their warning markers. Made by the diving level
// state after its hero and item managers.
#include <vector>

#include "game/Settings.h"
#include "game/diving/AttentionsManager.h"

namespace game::diving {

class StarsManager {
 public:
  static constexpr double LANE_WIDTH = 175;
  static constexpr double START_GAP = 3000;
  static constexpr double END_GAP = 1000;
  static constexpr double STARS_GAP = 1000;
  static constexpr int STARS_COUNT = 3;

  explicit StarsManager(const Settings::BonusLevel& record);

  // starsCount offsets in [0, totalHeight), each the first of up to ten draws
  // at least gap away from those chosen before (else the tenth draw).
  static std::vector<double> generateRandomPositions(double totalHeight, double gap, int starsCount);

  AttentionsManager& attentionsManager() { return _attentionsManager; }
  void update(double timeDelta);
  // The markers leave the level; the stars leave with it.
  void destroy() { _attentionsManager.destroy(); }

 private:
  AttentionsManager _attentionsManager;
};

}  // namespace game::diving
