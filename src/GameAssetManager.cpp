/*
 * Gathers matching names and textures from each atlas that is not null, sorts the pairs by name
 * and returns the textures alone.
 */
#include "GameAssetManager.h"

#include <algorithm>

std::vector<rt::TexturePtr> GameAssetManager::getTextures(const std::string& prefix) const {
  std::vector<std::pair<std::string, rt::TexturePtr>> found;
  for (auto& [atlasName, atlas] : _atlases) {
    if (!atlas) continue;
    for (auto& name : atlas->getNames(prefix)) found.emplace_back(name, atlas->getTexture(name));
  }
  // Stable, so equal names from two atlases are both kept, in the order of the atlas names.
  std::stable_sort(found.begin(), found.end(),
                   [](const auto& a, const auto& b) { return rt::textureNameLess(a.first, b.first); });
  std::vector<rt::TexturePtr> out;
  out.reserve(found.size());
  for (auto& f : found) out.push_back(f.second);
  return out;
}
