/*
 * Draws the star offsets first, then gives each a lane, a star object and a marker at the same
 * point. Afterwards just the markers need updating from here.
 */
#include "game/diving/StarsManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/BaseHero.h"
#include "game/stars/StandingStar.h"
#include "game/states/BaseLevelState.h"
#include "runtime/core/Runtime.h"

namespace game::diving {

StarsManager::StarsManager(const Settings::BonusLevel& record) {
  auto* level = states::BaseLevelState::current();
  double startY = level && level->hero() ? level->hero()->y() : Settings::height - 150;
  // From y 500 to a maxCoordY of -9500 the way is 10000 long, which leaves 6000 for the offsets.
  // The stars then fall between y -2500 and y -8500.
  double totalHeight = std::abs(startY - record.maxCoordY) - START_GAP - END_GAP;
  auto& random = rt::Runtime::instance().random();
  for (double p : generateRandomPositions(totalHeight, STARS_GAP, STARS_COUNT)) {
    // Gives -1, 0 or 1: left, middle or right lane.
    int lane = static_cast<int>(std::floor(random.next() * 3)) - 1;
    AttentionItem::Point point{Settings::width / 2.0 + lane * LANE_WIDTH, startY - START_GAP - p};
    auto star = engine::GameObject::create<stars::StandingStar>("star", rt::Record{{"x", point.x}, {"y", point.y}});
    if (level) level->add(star);
    _attentionsManager.addAttentionItem(AttentionItem::make(point, AttentionItem::STAR));
  }
}

std::vector<double> StarsManager::generateRandomPositions(double totalHeight, double gap, int starsCount) {
  auto& random = rt::Runtime::instance().random();
  std::vector<double> out;
  for (int i = 0; i < starsCount; ++i) {
    double candidate = 0;
    for (int attempt = 0; attempt < 10; ++attempt) {
      candidate = random.next() * totalHeight;
      bool apart = true;
      for (double taken : out)
        if (std::abs(candidate - taken) < gap) apart = false;
      // When all ten draws are too close the last one stays, so the count of stars holds.
      if (apart) break;
    }
    out.push_back(candidate);
  }
  return out;
}

void StarsManager::update(double) { _attentionsManager.update(); }

}  // namespace game::diving
