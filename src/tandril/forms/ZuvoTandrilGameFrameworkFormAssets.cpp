/*
 * Builds the one shared set of default asset functions, which ask the depositary manager for what
 * is named and, for music and clicks, hand the result to a player. The set is returned by writable
 * reference, so assigning a member changes what later callers get.
 */
#include "tandril/forms/ZuvoTandrilGameFrameworkFormAssets.h"

#include "tandril/depositary/ZuvoTandrilGameFrameworkDepositaryManager.h"
#include "tandril/media/ZuvoTandrilGameFrameworkMusic.h"
#include "tandril/media/ZuvoTandrilGameFrameworkSound.h"

namespace tandril::forms {

namespace {
// Called from inside the lambdas, so the manager is looked up when an asset is asked for and not
// when the set is built.
depositary::ZuvoTandrilGameFrameworkDepositaryManager& manager() {
  return depositary::ZuvoTandrilGameFrameworkDepositaryManager::instance();
}
}  // namespace

ZuvoTandrilGameFrameworkFormAssets& ZuvoTandrilGameFrameworkFormAssets::instance() {
  static ZuvoTandrilGameFrameworkFormAssets assets{
      [](const std::string& name) { return manager().getVirtualDisplayObjectByName(name); },
      [](const std::string& prefix) { return manager().getTextures("", prefix); },
      // A start of -1 (not read), centred, at the player's full volume, with the slowest fade.
      [](const std::string& className) {
        media::ZuvoTandrilGameFrameworkMusic::instance().play(manager().getMedia("", className), -1, 0, 1, 10);
      },
      [](const std::string& className) {
        media::ZuvoTandrilGameFrameworkSound::instance().play(manager().getMedia("", className));
      },
  };
  return assets;
}

}  // namespace tandril::forms
