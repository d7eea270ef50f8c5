#include "game/diving/AttentionsManager.h"

#include <algorithm>

#include "game/states/BaseLevelState.h"
#include "engine/core/State.h"
#include "game/states/DiveState.h"

namespace game::diving {

void AttentionsManager::addAttentionItem(AttentionItemPtr item) {
  if (item) _attentionsArray.push_back(std::move(item));
}

void AttentionsManager::addAttentionItemsArray(const std::vector<AttentionItemPtr>& items) {
  for (const auto& item : items) addAttentionItem(item);
}

double AttentionsManager::screenTop() {
  auto* level = states::BaseLevelState::current();
  if (!level) return 0;
  return level->camera().position().y - states::DiveState::heroInitPosition().y;
}

void AttentionsManager::update() {
  double top = screenTop();
  // A marker that has left the level is not written to again.
  std::erase_if(_attentionsArray, [](const AttentionItemPtr& item) { return item->removed(); });
  for (const auto& item : _attentionsArray) {
    if (item->isDone()) continue;
    double d = top - item->targetPoint().y;
    item->setX(item->targetPoint().x);
    if (d <= item->distance() && d > 0 && !item->isShown()) item->show();
    if (d <= item->blinkDistance() && item->isShown()) item->startBlink();
    // A point already on the screen when first looked at is never announced.
    if (d <= 0) item->isShown() ? item->hide() : item->retire();
  }
}

}  // namespace game::diving

namespace game::diving {

void AttentionsManager::destroy() {
  auto items = std::move(_attentionsArray);
  _attentionsArray.clear();
  for (const auto& item : items)
    if (auto* state = item->state()) state->remove(item);
}

}  // namespace game::diving
