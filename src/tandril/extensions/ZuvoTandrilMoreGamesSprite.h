#pragma once
// The more-games view: a background, a grid of the maker's other games (6 by
// 4 in landscape, 4 by 6 in portrait) from the more-games module's list, and a
// close button. Pressing close marks every game as seen and raises
// "close_more_games_form" on the view.
#include <memory>
#include <vector>

#include "runtime/display/Button.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Image.h"

class AddonsDepositary;

namespace tandril::extensions {

class ZuvoTandrilMoreGamesSprite : public rt::Sprite {
 public:
  static constexpr const char* CLOSE_MORE_GAMES_FORM = "close_more_games_form";

  // Builds the view and reports "moregames_show".
  static std::shared_ptr<ZuvoTandrilMoreGamesSprite> create(bool landscape = true);

  bool landscape() const { return _bLandscape; }
  int columns() const { return _bLandscape ? 6 : 4; }
  int rows() const { return _bLandscape ? 4 : 6; }
  const rt::ButtonPtr& closeButton() const { return _btnClose; }
  // One container per game shown, in list order.
  const std::vector<std::shared_ptr<rt::Sprite>>& items() const { return _arrItems; }

 private:
  void build(AddonsDepositary& depositary);
  std::shared_ptr<rt::Sprite> makeItem(AddonsDepositary& depositary, const rt::Record& game);
  void handlerClose();

  bool _bLandscape = true;
  rt::ButtonPtr _btnClose;
  std::vector<std::shared_ptr<rt::Sprite>> _arrItems;
};

using MoreGamesSpritePtr = std::shared_ptr<ZuvoTandrilMoreGamesSprite>;

}  // namespace tandril::extensions
