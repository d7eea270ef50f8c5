/*
 * Turns the current pack into a set of level items and relays their choice. Each item's event
 * carries its level index, which is stored in the game shell before the engine raises its own
 * event. The items and their listener ids are kept in parallel vectors for disposal.
 */
#include "forms/GameSelectLevelEngine.h"

#include "games/GameEngine.h"

namespace forms {

GameSelectLevelEngine::GameSelectLevelEngine(rt::ContainerPtr container,
                                             tandril::depositary::virtual_::VirtualDisplayObjectPtr templateNode)
    : _container(std::move(container)), _template(std::move(templateNode)) {
  auto& shell = games::GameEngine::instance();
  const games::structure::PackStructure* pack = shell.getCurrentPack();
  if (!pack) return;
  rt::LifeToken token = _life.token();
  for (std::uint32_t i = 0; i < pack->levels().size(); ++i) {
    // Slot names count from 1, so index 0 takes "m1"; a missing template leaves the slot null.
    auto slot = _template ? _template->getChildrenByName("m" + std::to_string(i + 1)) : nullptr;
    auto item = GameSelectLevelItem::create(shell.current_pack(), i, _container, slot.get(), pack->levels()[i]);
    _listeners.push_back(item->addEventListener(GameSelectLevelItem::SELECT, [this, token](rt::Event& e) {
      if (!token.expired()) handlerSelect(e);
    }));
    _items.push_back(std::move(item));
  }
}

GameSelectLevelEngine::~GameSelectLevelEngine() { dispose(); }

void GameSelectLevelEngine::handlerSelect(rt::Event& event) {
  if (!event.data.is_object()) return;
  // This must precede the dispatch, because a listener may open the level screen at once.
  games::GameEngine::instance().current_level(event.data.value("index", 0u));
  dispatchEventWith(SELECT_LEVEL);
}

void GameSelectLevelEngine::dispose() {
  for (std::size_t i = 0; i < _items.size(); ++i) {
    auto& item = _items[i];
    if (i < _listeners.size()) item->removeEventListener(GameSelectLevelItem::SELECT, _listeners[i]);
    if (item->parent()) item->removeFromParent();
    item->dispose();
  }
  // Emptying both vectors makes a second call harmless, as when the destructor follows an explicit
  // dispose.
  _items.clear();
  _listeners.clear();
}

}  // namespace forms
