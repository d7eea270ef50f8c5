/*
 * Turns a level record into a queue of places, and the places into live objects. initialize()
 * walks up the screen, towards smaller y, and appends the places of one randomly chosen figure
 * after another. update() then makes at most one object and lets at most one go per call, working
 * both lists from the front by an index. Creation is paced by the last place used, removal by the
 * oldest object still held. After destroy(), update() does nothing.
 */
#include "game/diving/ItemsManager.h"

#include <cmath>
#include <numbers>

#include "game/BaseHero.h"
#include "game/diving/DynorPoolsCollection.h"
#include "game/diving/FallPig.h"
#include "game/food/BaseFood.h"
#include "game/states/DiveState.h"
#include "runtime/core/Log.h"
#include "runtime/core/Runtime.h"

namespace game::diving {

ItemsManager::ItemsManager(states::DiveState& state, const Settings::BonusLevel& record, std::string type,
                           LevelsY& levelsY)
    : _state(state), _record(record), _type(std::move(type)), _levelsY(levelsY) {}

const Settings::Stream& ItemsManager::stream(const Settings::Region& region) const {
  return _type == LINE_TYPE ? region.lines : region.figures;
}

void ItemsManager::initialize() {
  // Starting from the hero's own position lets the range test in update() pass from the start,
  // before any place has been used.
  if (auto& hero = _state.hero()) _lastPlace = {hero->x(), hero->y()};
  engine::physics::Vec2 cursor{Settings::width / 2.0, static_cast<double>(Settings::height)};
  auto& random = rt::Runtime::instance().random();
  for (std::size_t i = 0; i < _record.regions.size(); ++i) {
    const auto& region = _record.regions[i];
    const auto& s = stream(region);
    // Taken off before the class check, so a region without classes still moves the later ones up
    // by its gap.
    cursor.y -= s.initGap;
    if (s.classes.empty()) continue;
    if (i < _levelsY.size()) _levelsY[i] = region.coordY;
    double bound = std::trunc(region.coordY);
    while (cursor.y > bound) {
      const auto& figureClass = s.classes[static_cast<std::size_t>(std::floor(random.next() * s.classes.size()))];
      // Lanes 0 to 3 lie at -232.5, -77.5, 77.5 and 232.5 from the middle of the screen.
      int lane = static_cast<int>(std::floor(random.next() * LANES));
      std::unique_ptr<BaseFigure> figure;
      try {
        figure = BaseFigure::make(figureClass, {laneX(lane), cursor.y - s.gap});
      } catch (const std::exception& error) {
        // Bad data: the stream lays out nothing more, the level plays on.
        rt::log(std::string("Error ItemsManager: ") + error.what());
      }
      if (!figure) {
        if (!BaseFigure::row(figureClass)) rt::log("Error ItemsManager: no figure class " + figureClass);
        // Leaves this region's loop only; the outer loop goes on with the next region from the
        // cursor as it stands.
        break;
      }
      figure->initialize();
      for (const auto& place : figure->placesArray()) _placesArray.push_back(place);
      // The next figure is laid out from here, so this point must lie further up for the loop to
      // reach the bound. Its x has no effect, as each figure draws its own lane.
      cursor = figure->initPosition();
      _attentionsManager.addAttentionItemsArray(figure->getAttentionItems());
      _holdersArray.push_back(std::move(figure));
    }
  }
}

void ItemsManager::createNext() {
  if (_nextPlace >= _placesArray.size()) return;
  // The index moves on before the pool is asked, so a place that yields no object is skipped and
  // not tried again.
  const FigurePlace& place = _placesArray[_nextPlace++];
  _lastPlace = place.point;
  auto object = _state.poolsCollection().getObject(place.className, rt::Record{{"x", place.point.x}, {"y", place.point.y}});
  if (!object) return;
  auto* physicsObject = dynamic_cast<engine::PhysicsObject*>(object.get());
  auto body = physicsObject ? physicsObject->body() : nullptr;
  if (body) body->setAngle(place.rotation * std::numbers::pi / 180);
  if (auto food = std::dynamic_pointer_cast<food::BaseFood>(object); food && body) {
    body->setVelocity({0, 0});
    body->setAngularVelocity(0);
    if (place.figure && place.figure->isRotate()) {
      // A draw from 0 to 1 becomes a spin between -2.5 and 2.5, so either direction can come up.
      body->setAngularVelocity(rt::Runtime::instance().random().next() * 5 - 2.5);
    } else {
      body->setType(engine::physics::BodyType::Kinematic);
    }
  }
  if (auto pig = std::dynamic_pointer_cast<FallPig>(object)) pig->setAttentionItem(place.attentionItem);
  _itemsArray.push_back(object);
}

void ItemsManager::update(double) {
  if (_destroyed) return;
  auto& hero = _state.hero();
  if (!hero) return;
  // With the last place at y 2000 the next is made once the hero is above y 2700. Creation pauses
  // when the last place is 700 or more ahead.
  if (hero->y() < _lastPlace.y + CREATE_RANGE) createNext();
  if (_firstItem < _itemsArray.size()) {
    auto& first = _itemsArray[_firstItem];
    // Just the front item is tested, so one passed earlier but made later waits its turn. An item
    // at y 1000 goes once the hero is above y 800.
    if (hero->y() < first->y() - REMOVE_RANGE) {
      // One already taken back by its pool (eaten, touched, swept) gets no second kill.
      auto* physicsObject = dynamic_cast<engine::PhysicsObject*>(first.get());
      if (physicsObject && physicsObject->body() && physicsObject->body()->inWorld() && first->state())
        first->setKill(true);
      first.reset();
      ++_firstItem;
      // Drop the spent front now and then, so the list stays short.
      if (_firstItem > 64) {
        // Runs with 65 spent entries. The reference to the front item is no longer used by now, as
        // erasing invalidates it.
        _itemsArray.erase(_itemsArray.begin(), _itemsArray.begin() + static_cast<std::ptrdiff_t>(_firstItem));
        _firstItem = 0;
      }
    }
  }
  _attentionsManager.update();
}

void ItemsManager::destroy() {
  _destroyed = true;
  _attentionsManager.destroy();
  for (std::size_t i = _firstItem; i < _itemsArray.size(); ++i)
    if (_itemsArray[i] && _itemsArray[i]->state()) _itemsArray[i]->setKill(true);
  _itemsArray.clear();
  _firstItem = 0;
  _placesArray.clear();
  _nextPlace = 0;
  _holdersArray.clear();
}

}  // namespace game::diving
