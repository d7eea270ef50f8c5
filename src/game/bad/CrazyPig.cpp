/*
 * Adds two timed states to the plain pig: a pause at the sight of food and a fast run towards it.
 * Food reported by the sight strip goes into a list and starts the pause if the pig is resting;
 * when the pause runs out, the nearest listed food sets the direction of the run, which ends by
 * time. State changes must go through actionState, which keeps clip, timer, running sound and
 * strip in step.
 */
#include "game/bad/CrazyPig.h"

#include <algorithm>
#include <cmath>

#include "game/Settings.h"
#include "game/Sounds.h"
#include "game/bad/CrazyPigSensor.h"
#include "game/food/BaseFood.h"

namespace game::bad {

namespace {

// Indexes into the table of clips(), so both must keep the same order.
enum ClipIndex { kStand, kWalk, kEat, kFastRun, kAttention };

double distance(const engine::GameObject& a, const engine::GameObject& b) {
  return std::sqrt((a.x() - b.x()) * (a.x() - b.x()) + (a.y() - b.y()) * (a.y() - b.y()));
}

}  // namespace

CrazyPig::CrazyPig(const std::string& name, rt::Record params) : Pig(name, std::move(params)) {}

std::vector<Pig::Clip> CrazyPig::clips() const {
  // Walk is shown first.
  return {{"CrazyPigStandClip", false},
          {"CrazyPigWalkClip", true},
          {"CrazyPigEatClip", true},
          {"CrazyPigFastRunClip", true},
          {"CrazyPigAttentionClip", true}};
}

// The strip is made before the base setup, because that ends by entering the resting state, which
// already puts the strip into the world.
void CrazyPig::setUpPhysics() {
  if (auto* level = state()) {
    _crazyPigSensor = engine::GameObject::create<CrazyPigSensor>(
        std::static_pointer_cast<CrazyPig>(shared_from_this()),
        rt::Record{{"x", x()}, {"y", y()}, {"width", CrazyPigSensor::WIDTH}, {"height", CrazyPigSensor::HEIGHT}});
    level->add(_crazyPigSensor);
  }
  Pig::setUpPhysics();
}

void CrazyPig::sensorInWorld(bool on) {
  if (!_crazyPigSensor || !_crazyPigSensor->body()) return;
  if (on)
    _crazyPigSensor->body()->putBackIntoWorld();
  else
    _crazyPigSensor->body()->takeOutOfWorld();
}

// Replaces the base version without calling it. Eating, pausing and running share _totalTime, so
// entering one of them discards what was left of another. The strip is left alone during the
// pause, so more food can still join the list.
void CrazyPig::actionState(const std::string& state) {
  _actionState = state;
  auto table = clips();
  if (state == STAND) {
    showClip(table[kStand].name);
    lockWheel(true);
    sensorInWorld(true);
  } else if (state == WALK) {
    showClip(table[kWalk].name);
    sensorInWorld(true);
  } else if (state == EAT) {
    showClip(table[kEat].name);
    _totalTime = _eatTime;
    sensorInWorld(false);
    lockWheel(true);
  } else if (state == ATTENTION) {
    showClip(table[kAttention].name);
    _totalTime = _attentionTime;
  } else if (state == FAST_RUN) {
    showClip(table[kFastRun].name);
    _totalTime = _fastRunTime;
    sensorInWorld(false);
    Sounds::play(Sounds::PIG_RUN, true, true);
  }
  // Leaving the run by any way, such as eating midway, ends its looping sound.
  if (state != FAST_RUN) Sounds::stop(Sounds::PIG_RUN);
}

void CrazyPig::addFoodToAttention(const std::shared_ptr<food::BaseFood>& food) {
  if (!food) return;
  _itemsToAttention.push_back(food);
  // Food seen while the pig eats, pauses or runs is only listed; it can become the target when a
  // later pause ends.
  if (_actionState != restingState()) return;
  direction(food->x() < x() ? LEFT : RIGHT);
  actionState(ATTENTION);
}

void CrazyPig::removeFoodToAttention(const std::shared_ptr<food::BaseFood>& food) {
  auto it = std::find(_itemsToAttention.begin(), _itemsToAttention.end(), food);
  if (it != _itemsToAttention.end()) _itemsToAttention.erase(it);
}

// Takes the last listed food as the first candidate and replaces it only by a strictly nearer one.
// With the last at 200 and the others at 120 and 300, the target goes from 200 to 120 and stays
// there.
void CrazyPig::checkFastRun() {
  if (_itemsToAttention.empty()) {
    actionState(restingState());
    return;
  }
  auto target = _itemsToAttention.back();
  _itemsToAttention.pop_back();
  double nearest = distance(*target, *this);
  for (auto& food : _itemsToAttention) {
    double d = distance(*food, *this);
    if (d < nearest) {
      nearest = d;
      target = food;
    }
  }
  direction(target->x() < x() ? LEFT : RIGHT);
  actionState(FAST_RUN);
}

void CrazyPig::update(double dt) {
  Pig::update(dt);
  if (_crazyPigSensor && _crazyPigSensor->body()) _crazyPigSensor->body()->setPosition({x(), y()});
  const double step = Settings::fixedTimeDelta();
  if (_actionState == ATTENTION) {
    _totalTime -= step;
    if (_totalTime < 0) checkFastRun();
    driveWheel(0);
  }
  // Not an else branch: when the pause ends above, the run starts in this same update and its
  // wheel speed replaces the 0 just set.
  if (_actionState == FAST_RUN) {
    driveWheel(fastRunAngularVel * directionSign());
    _totalTime -= step;
    if (_totalTime < 0) actionState(restingState());
  }
}

// The strip is a level object of its own and must be killed separately. The sound is stopped here
// too, since the pig may go in the middle of a run.
void CrazyPig::destroy() {
  if (_crazyPigSensor) _crazyPigSensor->setKill(true);
  _itemsToAttention.clear();
  Sounds::stop(Sounds::PIG_RUN);
  Pig::destroy();
}

}  // namespace game::bad
