#pragma once
// What a screen takes from the asset stores and the media players: its
// template by name, the textures of a symbol class, its music and the click
// sounds. Each is a replaceable function; the defaults use the asset store
// manager and the players.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Texture.h"
#include "tandril/depositary/virtual/VirtualDisplayObject.h"

namespace tandril::forms {

using VirtualTemplatePtr = depositary::virtual_::VirtualDisplayObjectPtr;
using VirtualNode = depositary::virtual_::VirtualDisplayObject;

struct ZuvoTandrilGameFrameworkFormAssets {
  // A fresh layout tree by name, or null.
  std::function<VirtualTemplatePtr(const std::string&)> getVirtualDisplayObjectByName;
  // The textures whose names begin with the prefix, over every atlas store.
  std::function<std::vector<rt::TexturePtr>(const std::string&)> getTextures;
  // The screen's music: the sound class, looked up in every sound store.
  std::function<void(const std::string&)> playMusic;
  // A click sound: the sound class, played by the sound-effect player.
  std::function<void(const std::string&)> playSound;

  static ZuvoTandrilGameFrameworkFormAssets& instance();
};

}  // namespace tandril::forms
