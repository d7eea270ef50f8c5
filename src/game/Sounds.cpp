/*
 * Turns a sound name into a media clip and hands it to the framework's sound player. A play looks
 * the name up in the table, picks one variant, fetches its clip from the media store and starts
 * it. A stop passes on only the name, so it reaches just the sounds played with isBlockSame, whose
 * name the player was given.
 */
#include "game/Sounds.h"

#include "depositary/GameMediaDepositary.h"
#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/depositary/ZuvoTandrilGameFrameworkDepositaryManager.h"
#include "tandril/media/ZuvoTandrilGameFrameworkSound.h"

namespace game {

// Built on the first call and then shared by reference. Each play takes one entry of a list:
// REMOVE_PLATFORM gives AssetsMedia22 or AssetsMedia23.
const std::map<std::string, std::vector<Sounds::Setting>>& Sounds::soundsSettings() {
  // "HamsterSad" is mastered louder instead of asking for volume 3, which the
  // player would cut to full volume anyway.
  static const std::map<std::string, std::vector<Setting>> table = {
      {HAMSTER_BREATHE, {{"AssetsMedia03", 1}}},
      {HAMSTER_YAWN, {{"AssetsMedia05", 1}}},
      {HAMSTER_DANCE, {{"AssetsMedia10", 1}}},
      {HAMSTER_HUNGRY, {{"AssetsMedia08", 1}}},
      {HAMSTER_SAD, {{"AssetsMedia09", 1}}},
      {HAMSTER_EAT, {{"AssetsMedia04", 1}}},
      {HAMSTER_DEATH, {{"AssetsMedia07", 1}}},
      {HAMSTER_OPEN_MOUTH, {{"AssetsMedia06", 1}}},
      {REMOVE_PLATFORM, {{"AssetsMedia22", 1}, {"AssetsMedia23", 1}}},
      {CANNON_SHOT, {{"AssetsMedia01", 1}}},
      {PIG_EAT, {{"AssetsMedia02", 1}}},
      {BIG_FOOD_FALL, {{"AssetsMedia13", 0.2}}},
      {REGULAR_FOOD_FALL, {{"AssetsMedia14", 1}, {"AssetsMedia15", 1}}},
      {PIG_RUN, {{"AssetsMedia25", 1}}},
      {JUICER, {{"AssetsMedia19", 1}}},
      {FAN, {{"AssetsMedia17", 1}, {"AssetsMedia18", 1}}},
      {CUSHION, {{"AssetsMedia20", 1}}},
      {TRAMPLIN, {{"AssetsMedia21", 1}}},
      {STAR, {{"AssetsMedia26", 1}}},
      {PUNCH_BOATS, {{"AssetsMedia28", 1}}},
      {FAINT, {{"AssetsMedia27", 1}}},
      {LEVEL_COMPLETE, {{"AssetsMedia24", 0.3}}},
  };
  return table;
}

// The fixed seed makes every run draw the same sequence of variants. The reference lets a caller
// replace the state for all later draws.
rt::Random& Sounds::random() {
  static rt::Random source(0x5eed);
  return source;
}

void Sounds::play(const std::string& soundName, bool isLoop, bool isBlockSame) {
  if (tandril::ZuvoTandrilGameFramework::gone()) return;
  auto& framework = tandril::ZuvoTandrilGameFramework::instance();
  auto found = soundsSettings().find(soundName);
  // The test for an empty list also protects front() and the draw below, which need at least one
  // variant.
  if (found == soundsSettings().end() || found->second.empty()) {
    framework.log("Couldn't find sound settings");
    return;
  }
  const auto& variants = found->second;
  // A single variant takes no draw, so such sounds do not shift the random sequence. With two,
  // nextInt(2) gives index 0 or 1.
  const Setting& setting = variants.size() == 1 ? variants.front() : variants[random().nextInt(int(variants.size()))];
  auto sound = framework.depositary().getMedia(depositary::GameMediaDepositary::NAME, setting.assetName);
  // The player is given the sound's name, not the clip's, so a held "Fan" blocks a second one even
  // when the draw chose its other clip.
  framework.sound().play(sound, isBlockSame ? soundName : std::string(), 0, setting.volume, isLoop);
}

void Sounds::stop(const std::string& soundName) {
  // A level torn down at exit may stop its loops after the framework is gone.
  if (tandril::ZuvoTandrilGameFramework::gone()) return;
  tandril::ZuvoTandrilGameFramework::instance().sound().stop(soundName);
}

}  // namespace game
