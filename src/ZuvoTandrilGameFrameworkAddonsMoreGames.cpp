// The platform layer's more-games view and its own atlas store.
#include "AddonsDepositary.h"
#include "ZuvoTandrilGameFrameworkAddons.h"
#include "tandril/extensions/ZuvoTandrilMoreGamesSprite.h"

std::shared_ptr<tandril::extensions::ZuvoTandrilMoreGamesSprite> ZuvoTandrilGameFrameworkAddons::getMoreGamesForm(
    bool landscape) {
  return tandril::extensions::ZuvoTandrilMoreGamesSprite::create(landscape);
}

AddonsDepositary& ZuvoTandrilGameFrameworkAddons::depositary() {
  // Made by `ini`; a call before it still gets a store.
  if (!_depositary) _depositary = std::make_shared<AddonsDepositary>();
  return *_depositary;
}
