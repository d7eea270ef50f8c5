#pragma once
// Drives a list of warning markers once a frame against the screen's top edge:
// shows a marker when its point is at most its show distance above the edge,
// makes it pulse from its blink distance on and hides it once the point is on
// the screen. Owned by an item manager or the stars manager.
#include <vector>

#include "game/diving/AttentionItem.h"

namespace game::diving {

class AttentionsManager {
 public:
  void addAttentionItem(AttentionItemPtr item);
  void addAttentionItemsArray(const std::vector<AttentionItemPtr>& items);
  const std::vector<AttentionItemPtr>& attentionsArray() const { return _attentionsArray; }

  // The level y of the screen's top edge: the camera's y less the hero's start y.
  static double screenTop();
  void update();
  // Takes the markers that are in the level out of it; at the level's end.
  void destroy();

 private:
  std::vector<AttentionItemPtr> _attentionsArray;
};

}  // namespace game::diving
