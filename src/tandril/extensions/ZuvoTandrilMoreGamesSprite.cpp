/*
 * Builds the screen in two stages: background, picture and close button at once, the grid of games
 * as soon as the more-games module has its list. Control runs from create through build to
 * buildGrid, either directly or through a one-time wait for the module's event. A press on the
 * close button goes to handlerClose, which reports to the listeners of the content and leaves its
 * removal to them. The listeners on longer-lived objects capture a raw this, so each tests the
 * life token first, and onDispose takes them off again.
 */
#include "tandril/extensions/ZuvoTandrilMoreGamesSprite.h"

#include <algorithm>
#include <exception>

#include "AddonsDepositary.h"
#include "ZuvoTandrilGameFrameworkAddons.h"
#include "ZuvoTandrilGameFrameworkAddonsEvents.h"
#include "tandril/extensions/ZuvoTandrilMoreGamesModule.h"
#include "tandril/extensions/ZuvoTandrilTraceModule.h"

namespace tandril::extensions {

namespace {
using Events = ZuvoTandrilGameFrameworkAddonsEvents;
constexpr std::uint32_t kBackground = 0x8AC84D;

// Gives null for a symbol without textures, so callers need no check for an empty list.
rt::TexturePtr firstTexture(AddonsDepositary& depositary, const std::string& symbol) {
  auto textures = depositary.getTexturesByDisplayObject(symbol);
  return textures.empty() ? nullptr : textures.front();
}
}  // namespace

// Construction takes two steps because buildGrid calls shared_from_this, which works only once a
// shared pointer owns the object. The orientation must be set before build, which picks the
// background picture and the grid by it.
std::shared_ptr<ZuvoTandrilMoreGamesSprite> ZuvoTandrilMoreGamesSprite::create(bool landscape) {
  auto content = std::make_shared<ZuvoTandrilMoreGamesSprite>();
  content->_bLandscape = landscape;
  content->build();
  return content;
}

void ZuvoTandrilMoreGamesSprite::build() {
  auto& addons = ZuvoTandrilGameFrameworkAddons::instance();
  addons.trackEvent("moregames_show");
  AddonsDepositary& depositary = addons.depositary();
  auto close = depositary.getTexturesByDisplayObject("AssetCloseButton");
  const rt::Rectangle& resolution = addons.resolution();

  _bg = std::make_shared<rt::Quad>(resolution.width, resolution.height, kBackground);
  _bgPicture = std::make_shared<rt::Image>(firstTexture(depositary, _bLandscape ? "AssetBg1" : "AssetBg2"));
  // Centres the picture on the background: on a width of 1024 a picture 960 wide starts at x 32. A
  // picture larger than the background gets a negative offset and overhangs equally on both sides.
  _bgPicture->setPosition((_bg->width() - _bgPicture->width()) / 2, (_bg->height() - _bgPicture->height()) / 2);
  _btnClose = std::make_shared<rt::Button>(close.empty() ? nullptr : close[0], "", close.size() > 1 ? close[1] : nullptr);
  placeCloseButton();
  try {
    addChild(_bg);
    addChild(_bgPicture);
    addChild(_btnClose);
  } catch (const std::exception& e) {
    ZuvoTandrilTraceModule::instance().log(ZuvoTandrilTraceModule::SYSTEM, e.what());
  }

  rt::LifeToken token = lifeToken();
  if (rt::Renderer* renderer = rt::Renderer::current()) {
    _viewPortRenderer = renderer;
    _viewPortSlot = renderer->viewPortChanged().add([this, token] {
      if (!token.expired()) placeCloseButton();
    });
  }
  auto& module = ZuvoTandrilMoreGamesModule::instance();
  // A list that is already there raises no further event to wait for, so the grid is built at once
  // in that case.
  if (module.initialized()) {
    buildGrid();
  } else {
    _idWaiting = module.addEventListener(Events::MODULE_MOREGAMES_INITIALIZED, [this, token](rt::Event&) {
      if (!token.expired()) buildGrid();
    });
  }
  _btnClose->addEventListener(rt::Button::TRIGGERED, [this, token](rt::Event&) {
    if (!token.expired()) handlerClose();
  });
}

// The button keeps to the visible area's top right corner, also after a resize.
void ZuvoTandrilMoreGamesSprite::placeCloseButton() {
  auto& addons = ZuvoTandrilGameFrameworkAddons::instance();
  // The visible area's edges exist once the renderer does.
  double right = addons.tandril() ? addons.right() : addons.resolution().width;
  double top = addons.tandril() ? addons.top() : 0;
  // Keeps a margin of 10 to both edges: with the right edge at 1000 and a button 60 wide, x
  // becomes 930.
  _btnClose->setPosition(right - _btnClose->width() - 10, top + 10);
}

void ZuvoTandrilMoreGamesSprite::buildGrid() {
  auto& module = ZuvoTandrilMoreGamesModule::instance();
  // Ends the wait, so that a later initialized event cannot add a second set of cells. On the
  // direct path the id is still 0.
  module.removeEventListener(Events::MODULE_MOREGAMES_INITIALIZED, _idWaiting);
  _idWaiting = 0;
  auto& addons = ZuvoTandrilGameFrameworkAddons::instance();
  std::vector<ZuvoTandrilGameStructure> games = module.games();
  const bool update = module.isUpdateNotification();
  auto own = std::find_if(games.begin(), games.end(), [&](const auto& g) { return g.id() == addons.app_name(); });
  if (own != games.end()) {
    // The entry is copied first because erase invalidates the iterator. This application's own
    // entry is always taken out, and comes back as the first cell only when a newer version is to
    // be announced.
    ZuvoTandrilGameStructure entry = *own;
    games.erase(own);
    if (update) games.insert(games.begin(), entry);
  }
  const GridLayout& grid = layout();
  // Games beyond the grid's capacity are left out: 30 games in landscape give 24 cells.
  const std::size_t count = std::min<std::size_t>(games.size(), static_cast<std::size_t>(grid.mostItems));
  auto self = std::static_pointer_cast<rt::DisplayObjectContainer>(shared_from_this());
  for (std::size_t i = 0; i < count; ++i) {
    const bool own = games[i].id() == addons.app_name();
    auto item = std::make_shared<ZuvoTandrilGameItemSprite>(self, games[i], _bLandscape, own);
    // Cells fill row by row. In landscape, index 7 falls in column 1 of row 1, which puts it 48 +
    // 156 = 204 right of the picture's corner and 3 + 65 + 176 = 244 below it.
    const auto column = static_cast<double>(i % static_cast<std::size_t>(grid.columns));
    const auto row = static_cast<double>(i / static_cast<std::size_t>(grid.columns));
    item->setPosition(_bgPicture->x() + grid.firstX + column * grid.columnStep,
                      3 + _bgPicture->y() + grid.firstY + row * grid.rowStep);
    addChild(item);
    item->ini();
    _arrItems.push_back(item);
  }
}

void ZuvoTandrilMoreGamesSprite::handlerClose() {
  // The news is cleared before the event goes out, so a listener of CLOSE already finds the games
  // marked as known.
  ZuvoTandrilMoreGamesModule::instance().clearNewGamesNotifications();
  dispatchEventWith(CLOSE);
}

void ZuvoTandrilMoreGamesSprite::onDispose() {
  // A renderer that has gone took its signal with it.
  if (_viewPortRenderer && _viewPortRenderer == rt::Renderer::current())
    _viewPortRenderer->viewPortChanged().remove(_viewPortSlot);
  _viewPortRenderer = nullptr;
  ZuvoTandrilMoreGamesModule::instance().removeEventListener(Events::MODULE_MOREGAMES_INITIALIZED, _idWaiting);
  _idWaiting = 0;
  if (_btnClose) _btnClose->removeEventListeners(rt::Button::TRIGGERED);
  for (auto& item : _arrItems) item->removeFromParent(true);
  _arrItems.clear();
  if (_bgPicture) _bgPicture->removeFromParent(true);
  if (_btnClose) _btnClose->removeFromParent(true);
  rt::Sprite::onDispose();
}

}  // namespace tandril::extensions
