#pragma once
// Where the players take a new sound of a class: the asset store manager's
// `getMedia` once it is installed here. The store name is empty for "any
// sound store". Without a lookup every answer is none.
#include <functional>
#include <memory>
#include <string>

namespace rt {
class Sound;
}

namespace tandril::media {

using MediaLookup = std::function<std::shared_ptr<rt::Sound>(const std::string& store, const std::string& className)>;

void setMediaLookup(MediaLookup lookup);
std::shared_ptr<rt::Sound> getMedia(const std::string& store, const std::string& className);

}  // namespace tandril::media
