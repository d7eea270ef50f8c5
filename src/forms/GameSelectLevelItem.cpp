/*
 * Builds and runs a single level button. The create function constructs the item and then builds
 * its display: pictures, number, slot placement and state. The update method derives the locked
 * flag and the picture frame together from the game shell's progress, and the touch handler relies
 * on that flag to decide whether a tap may raise the event. Disposal undoes the listener and both
 * display parts.
 */
#include "forms/GameSelectLevelItem.h"

#include <cmath>
#include <exception>
#include <numbers>

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "games/GameEngine.h"
#include "runtime/display/TouchEvent.h"
#include "tandril/ScreenTweens.h"
#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/depositary/ZuvoTandrilGameFrameworkDepositaryManager.h"
#include "tandril/media/ZuvoTandrilGameFrameworkSound.h"

namespace forms {

namespace {

tandril::ZuvoTandrilGameFramework& framework() { return tandril::ZuvoTandrilGameFramework::instance(); }

// Replaces NaN with 0, so that a slot coordinate without a number does not spoil the item's
// position or rotation.
double orZero(double v) { return std::isnan(v) ? 0 : v; }

}  // namespace

std::shared_ptr<GameSelectLevelItem> GameSelectLevelItem::create(
    std::uint32_t pack, std::uint32_t level, const rt::ContainerPtr& container,
    const tandril::depositary::virtual_::VirtualDisplayObject* slot,
    const games::structure::LevelStructure& levelStructure) {
  // The constructor only stores values; the display work waits until a shared_ptr owns the item,
  // because build hands self() to the container.
  auto item = std::make_shared<GameSelectLevelItem>(pack, level, levelStructure);
  item->build(container, slot);
  return item;
}

GameSelectLevelItem::GameSelectLevelItem(std::uint32_t pack, std::uint32_t level,
                                         const games::structure::LevelStructure& levelStructure)
    : _nPack(pack), _nLevel(level), _level(levelStructure) {}

void GameSelectLevelItem::build(const rt::ContainerPtr& container,
                                const tandril::depositary::virtual_::VirtualDisplayObject* slot) {
  std::uint32_t number = _nLevel + 1;
  std::vector<rt::TexturePtr> pictures;
  try {
    // Every eighth number takes the bonus pictures: index 7 is number 8, index 15 is number 16.
    pictures = framework().depositary().getTextures("depositary", number % 8 == 0 ? BONUS_PICTURES : PACK_PICTURES);
  } catch (const std::exception& error) {
    framework().log("Error GameSelectLevelItem: no status pictures", std::string(error.what()));
  }
  // Without pictures the item shows its number only and gets no touch listener, so it cannot be
  // chosen.
  if (!pictures.empty()) {
    _status = std::make_shared<rt::MovieClip>(pictures);
    _status->stop();
    _status->setPosition(-PICTURE_MARGIN, -PICTURE_MARGIN);
  }

  _txtNumber = std::make_shared<rt::TextField>(45, 45, games::GameEngine::getNumberFormat(number),
                                               "Rumpelstiltskin Regular", 28, 0x666666);
  _txtNumber->setPosition(-3, -3);
  // Taps on the number reach the status picture below it.
  _txtNumber->setTouchable(false);

  if (slot) {
    setPosition(orZero(slot->x()), orZero(slot->y()));
    // The slot holds degrees and the item takes radians: 90 becomes pi / 2.
    setRotation(orZero(slot->rotation()) * std::numbers::pi / 180);
  }
  update();

  if (container) container->addChild(self());
  if (_status) {
    rt::LifeToken token = lifeToken();
    _touchListener = _status->addEventListener(rt::TouchEvent::TOUCH, [this, token](rt::Event& e) {
      if (!token.expired()) handlerTouch(e);
    });
    _status->setUseHandCursor(true);
    addChild(_status);
  }
  // Added after the status picture so that the number is drawn over it.
  addChild(_txtNumber);
}

void GameSelectLevelItem::update() {
  auto& shell = games::GameEngine::instance();
  int frame = STATUS_LOCKED;
  if (shell.isLevelComplete(_nPack, _nLevel)) {
    // Stars above 3 count as 3, which keeps the frame in range: 2 stars give frame 4, and 5 stars
    // give frame 5.
    frame = STATUS_STARS_0 + static_cast<int>(std::min<std::uint32_t>(shell.getLevelStars(_nPack, _nLevel), 3));
    _bLocked = false;
  } else {
    // The rounded size of open() is how many preceding levels are looked at; one completed level
    // among them is enough, and 0 opens the level outright. With index 5 and a value of 2, levels
    // 4 and 3 are checked. Indexes below 0 are skipped, so the first level stays locked here
    // unless the value is 0.
    auto n = static_cast<long>(std::llround(std::abs(_level.open())));
    bool open = n == 0;
    for (long k = 1; k <= n && !open; ++k) {
      long before = static_cast<long>(_nLevel) - k;
      if (before >= 0 && shell.isLevelComplete(_nPack, static_cast<std::uint32_t>(before))) open = true;
    }
    frame = open ? STATUS_NOT_PLAYED : STATUS_LOCKED;
    _bLocked = !open;
  }
  bool kids = ZuvoTandrilGameFrameworkAddons::instance().game_type() == ZuvoTandrilGameFrameworkAddons::GAME_KIDS;
  // The children's edition and debug mode open locked levels; completed ones keep their star
  // frame.
  if (_bLocked && (kids || framework().debug())) {
    frame = STATUS_NOT_PLAYED;
    _bLocked = false;
  }
  if (_status) _status->setCurrentFrame(frame);
}

void GameSelectLevelItem::handlerTouch(rt::Event& event) {
  auto* touch = rt::TouchEvent::from(event);
  if (!touch || !touch->getTouch(_status.get(), rt::TouchPhase::Ended)) return;
  // Holds the item until the handler returns, since a listener of the event below may lead to its
  // disposal.
  auto keep = self();
  auto& depositary = framework().depositary();
  framework().sound().play(depositary.getMedia("depositary_media", CLICK_SOUND));
  // Tested after the sound, so a locked level still clicks but raises nothing.
  if (_bLocked) return;
  dispatchEventWith(SELECT, false, {{"index", _nLevel}});
}

void GameSelectLevelItem::onDispose() {
  // Tweens aimed at this item are stopped before its parts are taken apart.
  tandril::screenTweens().killTweensOf(*this);
  if (_status) _status->removeEventListener(rt::TouchEvent::TOUCH, _touchListener);
  _touchListener = 0;
  for (const rt::DisplayObjectPtr& part : {rt::DisplayObjectPtr(_status), rt::DisplayObjectPtr(_txtNumber)}) {
    if (!part) continue;
    if (part->parent()) part->removeFromParent();
    part->dispose();
  }
  rt::Sprite::onDispose();
}

}  // namespace forms
