#include "tandril/extensions/ZuvoTandrilMoreGamesSprite.h"

#include <algorithm>

#include "AddonsDepositary.h"
#include "ZuvoTandrilGameFrameworkAddons.h"
#include "runtime/display/Texture.h"
#include "tandril/extensions/ZuvoTandrilMoreGamesModule.h"
#include "tandril/extensions/ZuvoTandrilTraceModule.h"

namespace tandril::extensions {

namespace {

// Grid cells, in pixels of the game's resolution.
constexpr double kCellWidth = 196;
constexpr double kCellHeight = 150;
constexpr double kMargin = 14;
// The most of the screen's width or height that the grid takes.
constexpr double kGridShare = 0.86;

rt::TexturePtr firstPicture(AddonsDepositary& depositary, const std::string& symbol) {
  auto pictures = depositary.getTexturesByDisplayObject(symbol);
  return pictures.empty() ? nullptr : pictures.front();
}

rt::ImagePtr centredImage(const rt::TexturePtr& texture, double cx, double cy) {
  auto image = std::make_shared<rt::Image>(texture);
  image->setX(cx - image->width() / 2);
  image->setY(cy - image->height() / 2);
  image->setTouchable(false);
  return image;
}

}  // namespace

std::shared_ptr<ZuvoTandrilMoreGamesSprite> ZuvoTandrilMoreGamesSprite::create(bool landscape) {
  auto& addons = ZuvoTandrilGameFrameworkAddons::instance();
  auto view = std::make_shared<ZuvoTandrilMoreGamesSprite>();
  view->_bLandscape = landscape;
  view->build(addons.depositary());
  addons.trackEvent("moregames_show");
  return view;
}

void ZuvoTandrilMoreGamesSprite::build(AddonsDepositary& depositary) {
  auto& addons = ZuvoTandrilGameFrameworkAddons::instance();
  const rt::Rectangle& resolution = addons.resolution();
  bool edges = addons.tandril() != nullptr;
  double top = edges ? addons.top() : 0;
  double right = edges ? addons.right() : resolution.width;

  auto background = std::make_shared<rt::Image>(firstPicture(depositary, _bLandscape ? "AssetBg1" : "AssetBg2"));
  if (background->width() > 0) {
    background->setScaleX(resolution.width / background->texture()->width());
    background->setScaleY(resolution.height / background->texture()->height());
  }
  addChild(background);

  const rt::Record& games = ZuvoTandrilMoreGamesModule::instance().games();
  // The grid shrinks to fit a resolution of the other orientation.
  double scale = std::min({1.0, kGridShare * resolution.width / (columns() * kCellWidth),
                           kGridShare * resolution.height / (rows() * kCellHeight)});
  double cellWidth = kCellWidth * scale, cellHeight = kCellHeight * scale;
  double left = (resolution.width - columns() * cellWidth) / 2, upper = (resolution.height - rows() * cellHeight) / 2;
  std::size_t shown = 0, cells = static_cast<std::size_t>(columns() * rows());
  for (const rt::Record& game : games) {
    if (shown == cells) break;
    if (!game.is_object()) continue;
    auto item = makeItem(depositary, game);
    item->setScale(scale);
    item->setX(left + static_cast<double>(shown % columns()) * cellWidth);
    item->setY(upper + static_cast<double>(shown / columns()) * cellHeight);
    addChild(item);
    _arrItems.push_back(item);
    ++shown;
  }

  auto closePictures = depositary.getTexturesByDisplayObject("AssetCloseButton");
  if (closePictures.empty()) {
    ZuvoTandrilTraceModule::instance().log(ZuvoTandrilTraceModule::SYSTEM,
                                           "Error: ZuvoTandrilMoreGamesSprite has no close button picture");
    return;
  }
  _btnClose = std::make_shared<rt::Button>(closePictures.front(), "",
                                           closePictures.size() > 1 ? closePictures[1] : nullptr);
  _btnClose->setX(right - _btnClose->width() - kMargin);
  _btnClose->setY(top + kMargin);
  rt::LifeToken token = lifeToken();
  _btnClose->addEventListener(rt::Button::TRIGGERED, [this, token](rt::Event&) {
    if (!token.expired()) handlerClose();
  });
  addChild(_btnClose);
}

std::shared_ptr<rt::Sprite> ZuvoTandrilMoreGamesSprite::makeItem(AddonsDepositary& depositary,
                                                                 const rt::Record& game) {
  auto item = std::make_shared<rt::Sprite>();
  item->setName(game.value("id", std::string()));
  double cx = (kCellWidth - 16) / 2, cy = (kCellHeight - 16) / 2;
  item->addChild(centredImage(firstPicture(depositary, "AssetItem"), cx, cy));
  rt::TexturePtr icon;
  if (auto bitmap = depositary.getBitmapDataByName("Asset_" + item->name())) icon = rt::Texture::fromBitmapData(bitmap);
  // A game without its icon shows the spinner in its place.
  item->addChild(centredImage(icon ? icon : firstPicture(depositary, "AssetPreloader"), cx, cy));
  if (game.value("new", false)) {
    auto badge = std::make_shared<rt::Image>(firstPicture(depositary, "AssetNew"));
    badge->setX(kCellWidth - 16 - badge->width() * 0.75);
    badge->setY(-badge->height() * 0.25);
    badge->setTouchable(false);
    item->addChild(badge);
  }
  return item;
}

void ZuvoTandrilMoreGamesSprite::handlerClose() {
  ZuvoTandrilMoreGamesModule::instance().markAllSeen();
  dispatchEventWith(CLOSE_MORE_GAMES_FORM);
}

}  // namespace tandril::extensions
