/*
 * Runs a diving bonus level: a hero travels towards smaller y through regions with their own top
 * speeds while the item managers and the star manager are updated each frame. Signals from the
 * hero change the score and finish the level. When the time runs out, update() only brings the
 * hero to a stop; the result is reported when the hero raises levelCompleteSignal. The managers
 * work with pooled objects, so set-up creates the pools first and destroy() releases them after
 * the managers.
 */
#include "game/states/DiveState.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Physics.h"
#include "game/diving/DiveHero.h"
#include "game/diving/DivingUI.h"
#include "game/diving/DynorPoolsCollection.h"
#include "game/diving/FallBackground.h"
#include "game/diving/FallPig.h"
#include "game/diving/StarsManager.h"
#include "game/food/BaseGoodFood.h"
#include "game/LevelTweens.h"
#include "runtime/core/Log.h"

namespace game::states {

namespace {

// An id outside the list falls back to the first level, so the list must not be empty. The state
// keeps the address of the result, which therefore has to stay in place as long as the state
// lives.
const Settings::BonusLevel& recordOf(int bonusLevelId) {
  const auto& levels = Settings::bonusLevels();
  if (bonusLevelId < 0 || bonusLevelId >= static_cast<int>(levels.size())) {
    rt::log("Error DiveState: no diving level " + std::to_string(bonusLevelId) + ", playing the first");
    return levels.front();
  }
  return levels[static_cast<std::size_t>(bonusLevelId)];
}

}  // namespace

const std::vector<std::string>& DiveState::pooledClasses() {
  static const std::vector<std::string> classes{"game.food.Apr",  "game.food.Coconut",   "game.food.Ham",
                                                "game.food.Fish", "game.food.Apple",     "game.diving.FallPig",
                                                "game.diving.CrazyFallPig"};
  return classes;
}

DiveState::DiveState(rt::ContainerPtr container, int bonusLevelId, rt::TextFieldPtr timeField)
    : BaseLevelState(std::move(container)),
      _bonusLevelId(bonusLevelId),
      _record(&recordOf(bonusLevelId)),
      _timeField(std::move(timeField)) {}

DiveState::~DiveState() = default;

void DiveState::initialize() {
  BaseLevelState::initialize();
  _poolsCollection = std::make_unique<diving::DynorPoolsCollection>(*this, pooledClasses());
  // A bathyscaphe back in its pool stops its engine.
  auto disposeSlot = [](const engine::GameObjectPtr& object) {
    if (auto pig = std::dynamic_pointer_cast<diving::FallPig>(object)) pig->dispose();
  };
  // The slot ids are kept so that destroy() can take these listeners off again; a class without a
  // pool is skipped.
  if (auto* pool = _poolsCollection->getPool("game.diving.FallPig")) _fallPigSlot = pool->disposed().add(disposeSlot);
  if (auto* pool = _poolsCollection->getPool("game.diving.CrazyFallPig"))
    _crazyPigSlot = pool->disposed().add(disposeSlot);
  // With no gravity in the world, it does not pull the hero or the items along.
  if (auto* world = physics()) world->world().setGravity({0, 0});

  _background = engine::GameObject::create<diving::FallBackground>("bg");
  add(_background);

  auto start = heroInitPosition();
  _diveHero = engine::GameObject::create<diving::DiveHero>("FlyingHero", rt::Record{{"x", start.x}, {"y", start.y}});
  add(_diveHero);
  if (auto& body = _diveHero->body()) {
    body->setMaterial({1, 0.1, 1, 1});
    body->setRotationLocked(false);
  }
  setHero(_diveHero);
  // The hero's handlers capture a raw this; the weak pointer turns them into no-ops once the state
  // is gone.
  std::weak_ptr<engine::State> self = weak_from_this();
  _diveHero->eatGoodFoodSignal.add([this, self](const std::shared_ptr<food::BaseGoodFood>& food) {
    if (!self.expired()) eatGoodHandler(food);
  });
  _diveHero->touchCrazyFallPigSignal.add([this, self](const std::shared_ptr<diving::CrazyFallPig>& pig, int points) {
    if (!self.expired()) touchCrazyPigHandler(pig, points);
  });
  _diveHero->levelCompleteSignal.add([this, self] {
    if (!self.expired()) levelComplete();
  });

  camera().setUp(_diveHero, {0, -400000, static_cast<double>(Settings::width), 500000},
                 {0, start.y / Settings::height}, {1, 1});

  _levelTime = _record->levelTime;
  _levelsY = {};
  _linesIM = std::make_unique<diving::ItemsManager>(*this, *_record, diving::ItemsManager::LINE_TYPE, _levelsY);
  _linesIM->initialize();
  _figuresIM = std::make_unique<diving::ItemsManager>(*this, *_record, diving::ItemsManager::FIGURE_TYPE, _levelsY);
  _figuresIM->initialize();
  _starsIM = std::make_unique<diving::StarsManager>(*_record);

  _divingUI = engine::GameObject::create<diving::DivingUI>(_timeField);
  add(_divingUI);

  _levelTime = _record->levelTime;
  _regionIndex = 0;
  if (!_record->regions.empty()) _diveHero->changeMaxSpeed(_record->regions[0].maxHeroSpeed, FIRST_RAMP_SECONDS);
}

// A bound present in _levelsY wins over the coordY of the level's record; a region known to
// neither gives 0.
double DiveState::regionBound(int region) const {
  if (region >= 0 && region < static_cast<int>(_levelsY.size()) && _levelsY[static_cast<std::size_t>(region)])
    return *_levelsY[static_cast<std::size_t>(region)];
  if (region >= 0 && region < static_cast<int>(_record->regions.size()))
    return _record->regions[static_cast<std::size_t>(region)].coordY;
  return 0;
}

// The index moves on even if the record has no such region, and the speed then stays as it was:
// with two regions, changeArea(2) stores 2 and leaves the hero alone.
void DiveState::changeArea(int region) {
  _regionIndex = region;
  if (_diveHero && region < static_cast<int>(_record->regions.size()))
    _diveHero->changeMaxSpeed(_record->regions[static_cast<std::size_t>(region)].maxHeroSpeed, RAMP_SECONDS);
}

void DiveState::update(double dt) {
  BaseLevelState::update(dt);
  // The base update runs the level's objects, which may end the level, so the state is checked
  // again before its own members are used.
  if (destroyed() || !_diveHero) return;
  if (_linesIM) _linesIM->update(dt);
  if (_figuresIM) _figuresIM->update(dt);
  if (_starsIM) _starsIM->update(dt);

  // Regions change only in REGULAR, so a new top speed cannot override the stop begun by END. The
  // second test sees the index set by the first: with bounds -1000 and -3000, a hero at -3500
  // passes both in one frame.
  if (_actionState == REGULAR) {
    if (_regionIndex == 0 && _diveHero->y() < regionBound(0)) changeArea(1);
    if (_regionIndex == 1 && _diveHero->y() < regionBound(1)) changeArea(2);
  }

  // Far behind the hero: objects with a body leave (pooled ones go back); the
  // world object and body-less objects stay.
  double far = _diveHero->y() + REMOVE_DISTANCE;
  for (const auto& object : objects()) {
    auto* body = dynamic_cast<engine::PhysicsObject*>(object.get());
    if (!body || !body->body() || object->kill()) continue;
    if (object->y() > far) object->setKill(true);
  }

  // Time runs by the fixed step, not by dt, and goes on falling after END; the state test makes
  // the switch happen once.
  _levelTime -= Settings::fixedTimeDelta();
  if (_divingUI) _divingUI->updateTimeTF(_levelTime);
  if (_levelTime < 0 && _actionState == REGULAR) actionState(END);
}

// Repeating the current state does nothing, so the stop is not restarted.
void DiveState::actionState(const std::string& state) {
  if (state == _actionState) return;
  _actionState = state;
  if (state == END && _diveHero) _diveHero->changeMaxSpeed(0, STOP_SECONDS, true);
}

// The only place here that reports an outcome, so running out of time still counts as a victory. A
// repeated call reports nothing more, since the base lets one outcome through.
void DiveState::levelComplete() {
  if (_diveHero) _diveHero->heroSpeed(0);
  if (auto* engine = engine::Engine::instance()) engine->setRunning(false);
  // The score is held at 0 or more before the cast, as a negative value would wrap to a huge
  // unsigned one.
  dispatchVictory(static_cast<unsigned>(starsCount()), true, static_cast<unsigned>(std::max(0, _score)));
}

void DiveState::eatGoodHandler(const std::shared_ptr<food::BaseGoodFood>& food) {
  if (!food) return;
  _score += Settings::foodScore(food->name());
  // Ends the food's tweens before it is flagged, so none goes on moving an eaten item. The cast
  // passes the address of its GameObject part as the target.
  levelTweens().killTweensOf(static_cast<const engine::GameObject*>(food.get()));
  food->setKill(true);
}

void DiveState::touchCrazyPigHandler(const std::shared_ptr<diving::CrazyFallPig>&, int droppedPoints) {
  // The score never drops below zero here: 30 points less 50 gives 0.
  _score = std::max(0, _score - droppedPoints);
}

// The pool listeners come off first, so objects returned during the teardown no longer reach
// disposeSlot. The base removal follows the pools, and the pointers are dropped last, which keeps
// background, UI and hero alive through it. A second call returns at once.
void DiveState::destroy() {
  if (destroyed()) return;
  if (_poolsCollection) {
    if (auto* pool = _poolsCollection->getPool("game.diving.FallPig")) pool->disposed().remove(_fallPigSlot);
    if (auto* pool = _poolsCollection->getPool("game.diving.CrazyFallPig")) pool->disposed().remove(_crazyPigSlot);
  }
  // The managers and their markers go before the pools that hold their objects.
  if (_linesIM) _linesIM->destroy();
  if (_figuresIM) _figuresIM->destroy();
  if (_starsIM) _starsIM->destroy();
  if (_poolsCollection) _poolsCollection->destroy();
  if (_background) _background->setKill(true);
  if (_divingUI) _divingUI->setKill(true);
  BaseLevelState::destroy();
  _background.reset();
  _divingUI.reset();
  _diveHero.reset();
}

}  // namespace game::states
