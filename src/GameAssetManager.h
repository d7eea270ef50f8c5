#pragma once
// The level engine's texture manager: atlases by name; a lookup gives every
// texture of the registered atlases whose name begins with the prefix, in
// name order.
#include <map>
#include <string>
#include <vector>

#include "runtime/display/TextureAtlas.h"

class GameAssetManager {
 public:
  void addTextureAtlas(const std::string& name, rt::TextureAtlasPtr atlas) { _atlases[name] = std::move(atlas); }
  rt::TextureAtlasPtr getTextureAtlas(const std::string& name) const {
    auto it = _atlases.find(name);
    return it == _atlases.end() ? nullptr : it->second;
  }
  std::size_t numAtlases() const { return _atlases.size(); }
  std::vector<rt::TexturePtr> getTextures(const std::string& prefix) const;

 private:
  std::map<std::string, rt::TextureAtlasPtr> _atlases;
};
