/*
 * Turns a level's help layout into images when constructed and owns them until dispose. Children
 * that fail are logged and skipped, so a level can start with some or none of its pictures. The
 * owner may fade or hide the images through images() in the meantime.
 */
#include "forms/GameHelp.h"

#include <cmath>
#include <exception>

#include "runtime/core/Log.h"
#include "tandril/ScreenTweens.h"
#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/depositary/ZuvoTandrilGameFrameworkDepositaryManager.h"
#include "tandril/forms/ZuvoTandrilGameFrameworkFormAssets.h"

namespace forms {

namespace {
// A layout child without a coordinate carries NaN, which would spoil the image's position.
double orZero(double v) { return std::isnan(v) ? 0 : v; }
}  // namespace

GameHelp::GameHelp(rt::ContainerPtr container, const games::structure::LevelStructure& level)
    : _container(std::move(container)), _level(level) {
  std::string help = _level.help();
  if (help.empty()) return;
  auto& depositary = tandril::ZuvoTandrilGameFramework::instance().depositary();
  auto tree = tandril::forms::ZuvoTandrilGameFrameworkFormAssets::instance().getVirtualDisplayObjectByName(help);
  if (!tree) {
    rt::log("Error Ini Help: " + help + " the help layout is not found");
    return;
  }
  for (auto& child : tree->childrens()) {
    std::string name = child->name();
    if (name.find("help") == std::string::npos) continue;
    // Caught per child, so one broken picture doesn't cost the others.
    try {
      auto textures = depositary.getTextures("depositary_game", child->className());
      if (textures.empty()) {
        rt::log("Error Ini Help: " + help + " " + name + " no texture " + child->className());
        continue;
      }
      auto image = std::make_shared<rt::Image>(textures.front());
      image->setName(name);
      image->setPosition(orZero(child->x()), orZero(child->y()));
      // Without a container the image is still kept in the list, and dispose handles it by
      // checking for a parent.
      if (_container) _container->addChild(image);
      _images.push_back(image);
    } catch (const std::exception& error) {
      rt::log("Error Ini Help: " + help + " " + name + " " + error.what());
    }
  }
}

GameHelp::~GameHelp() { dispose(); }

void GameHelp::dispose() {
  for (auto& image : _images) {
    // Tweens go first, as a running one would keep writing to a disposed image.
    tandril::screenTweens().killTweensOf(*image);
    if (image->parent()) image->removeFromParent();
    image->dispose();
  }
  // Emptying the list makes a second call harmless; one comes from the destructor after an owner
  // has disposed the help itself.
  _images.clear();
  _container.reset();
}

}  // namespace forms
