#pragma once
// The content of the more-games screen: a green background, a background
// picture, a grid of the maker's other games (6 by 4 in landscape, 4 by 5 in
// portrait; the grid follows once the list is ready) and a close button.
// Closing marks every game as known and raises "close_more_games_form" on the
// content, which does not remove itself.
#include <memory>
#include <vector>

#include "runtime/display/Button.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/render/Renderer.h"
#include "tandril/extensions/ZuvoTandrilGameItemSprite.h"

namespace tandril::extensions {

class ZuvoTandrilMoreGamesSprite : public rt::Sprite {
 public:
  static constexpr const char* CLOSE = "close_more_games_form";
  static constexpr const char* CLOSE_MORE_GAMES_FORM = CLOSE;

  struct GridLayout {
    double firstX, firstY, columnStep, rowStep;
    int columns, mostItems;
  };
  static constexpr GridLayout LANDSCAPE{48, 65, 156, 176, 6, 24};
  static constexpr GridLayout PORTRAIT{72, 76, 160, 192, 4, 20};

  // Builds the content and reports "moregames_show".
  static std::shared_ptr<ZuvoTandrilMoreGamesSprite> create(bool landscape = true);

  bool landscape() const { return _bLandscape; }
  const GridLayout& layout() const { return _bLandscape ? LANDSCAPE : PORTRAIT; }
  const rt::ButtonPtr& closeButton() const { return _btnClose; }
  const rt::ImagePtr& backgroundPicture() const { return _bgPicture; }
  // The cells shown, in grid order.
  const std::vector<GameItemSpritePtr>& items() const { return _arrItems; }

 protected:
  void onDispose() override;

 private:
  void build();
  void placeCloseButton();
  void buildGrid();
  void handlerClose();

  bool _bLandscape = true;
  rt::QuadPtr _bg;
  rt::ImagePtr _bgPicture;
  rt::ButtonPtr _btnClose;
  std::vector<GameItemSpritePtr> _arrItems;
  rt::ListenerId _idWaiting = 0;
  rt::Renderer* _viewPortRenderer = nullptr;
  rt::SlotId _viewPortSlot = 0;
};

using MoreGamesSpritePtr = std::shared_ptr<ZuvoTandrilMoreGamesSprite>;

}  // namespace tandril::extensions
