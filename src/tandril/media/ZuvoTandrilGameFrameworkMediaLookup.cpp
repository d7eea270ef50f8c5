/*
 * Holds one replaceable lookup function and forwards sound requests to it. Installing an empty
 * function brings back the answer of no sound.
 */
#include "tandril/media/ZuvoTandrilGameFrameworkMediaLookup.h"

#include "runtime/audio/Sound.h"

namespace tandril::media {

namespace {
// A local static is made on first use, so the lookup can be set even during static initialisation.
MediaLookup& current() {
  static MediaLookup lookup;
  return lookup;
}
}  // namespace

void setMediaLookup(MediaLookup lookup) { current() = std::move(lookup); }

std::shared_ptr<rt::Sound> getMedia(const std::string& store, const std::string& className) {
  auto& lookup = current();
  return lookup ? lookup(store, className) : nullptr;
}

}  // namespace tandril::media
