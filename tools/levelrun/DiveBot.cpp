/*
 * Steers a dive by choosing one x per frame and sending it to the pointer callback. Ahead means a
 * smaller y than the hero's, so distances are taken as hero y minus object y. A reachable star
 * wins over food, and with neither the bot holds the hero's own x; the pig check then may shift
 * that choice.
 */
#include "DiveBot.h"

#include <cmath>
#include <limits>

#include "engine/core/ObjectPool.h"
#include "game/diving/DiveHero.h"
#include "game/diving/DynorPoolsCollection.h"
#include "game/diving/FallPig.h"
#include "game/food/BaseFood.h"
#include "game/stars/BaseStar.h"
#include "game/states/DiveState.h"

namespace levelrun {

namespace {

// How far ahead the bot looks, and the sideways reach per pixel climbed
// (about 318 px/s sideways against the climbing speed).
constexpr double kLookAhead = 1400;
constexpr double kStarLookAhead = 3000;
constexpr double kPigWidth = 45 + 55 + 20;

}  // namespace

std::size_t DiveBot::pooledObjects(game::states::DiveState& state) {
  std::size_t n = 0;
  for (const auto& name : game::states::DiveState::pooledClasses())
    if (auto* pool = state.poolsCollection().getPool(name)) n += pool->freeCount() + pool->inPlayCount();
  return n;
}

void DiveBot::step(game::states::DiveState& state) {
  auto* hero = state.diveHero();
  if (!hero) return;
  double hx = hero->x(), hy = hero->y();
  // The floor of 150 keeps the division below finite and caps the reach at 2.12 pixels sideways
  // per pixel climbed.
  double speed = std::max(150.0, hero->heroSpeed());
  double reach = 318.0 / speed;
  // At speed 300 the reach is 1.06, so an object 100 ahead may lie up to 166 pixels to the side.
  // Objects less than 20 pixels behind still count.
  auto reachable = [&](double x, double y, double ahead) {
    double dy = hy - y;
    return dy > -20 && dy < ahead && std::abs(x - hx) <= dy * reach + 60;
  };

  // NaN marks "no target yet", since any real number could be a valid x.
  double targetX = std::numeric_limits<double>::quiet_NaN();
  double best = std::numeric_limits<double>::max();
  for (const auto& star : state.getObjectsByType<game::stars::BaseStar>()) {
    if (star->kill() || star->isTouched() || !reachable(star->x(), star->y(), kStarLookAhead)) continue;
    double cost = hy - star->y();
    if (cost < best) best = cost, targetX = star->x();
  }
  if (std::isnan(targetX)) {
    for (const auto& food : state.getObjectsByType<game::food::BaseFood>()) {
      if (food->kill() || food->actionState() != game::food::BaseFood::REGULAR) continue;
      if (!reachable(food->x(), food->y(), kLookAhead)) continue;
      // Sideways distance counts double: food 300 ahead and 100 aside costs 500 and loses to food
      // 450 straight ahead.
      double cost = (hy - food->y()) + 2 * std::abs(food->x() - hx);
      if (cost < best) best = cost, targetX = food->x();
    }
  }
  if (std::isnan(targetX)) targetX = hx;
  // A bathyscaphe right ahead on the way to the target: pass it on the far side.
  for (const auto& pig : state.getObjectsByType<game::diving::FallPig>()) {
    if (pig->kill()) continue;
    double dy = hy - pig->y();
    if (dy < 0 || dy > 500 || std::abs(pig->x() - targetX) > kPigWidth) continue;
    // With a pig at 400 and a target of 430, the target becomes 520. Later pigs in the list are
    // tested against this shifted target.
    targetX = pig->x() + (targetX >= pig->x() ? kPigWidth : -kPigWidth);
  }
  pointer_(targetX, 300);
}

}  // namespace levelrun
