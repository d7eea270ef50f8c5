/*
 * Passes the shell's calls on to the framework facade, to the add-ons' Game Center module or to
 * the portal objects that the Preloader holds. The portal calls first check that the objects they
 * need are there and throw std::runtime_error if not. Medal reports also keep a pair of cancel
 * listeners from one call to the next.
 */
#include "games/FrameworkShellServices.h"

#include <stdexcept>

#include "Preloader.h"
#include "ZuvoTandrilGameFrameworkAddons.h"
#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/extensions/ZuvoTandrilGameCenterModule.h"

namespace games {

namespace {
tandril::ZuvoTandrilGameFramework& framework() { return tandril::ZuvoTandrilGameFramework::instance(); }
}  // namespace

std::string FrameworkShellServices::getAppProperty(const std::string& name) { return framework().getAppProperty(name); }
bool FrameworkShellServices::isNool() { return framework().isNool(); }
bool FrameworkShellServices::isIOs() { return framework().isIOs(); }

game::AchievementsManager* FrameworkShellServices::am() { return am_; }

void FrameworkShellServices::goToForm(const std::string& formName, const rt::Record& params) {
  framework().goToForm(formName, params);
}

void FrameworkShellServices::submitScoreToLeaderBoard(const std::string& leaderboardId, double score) {
  ZuvoTandrilGameFrameworkAddons::instance().gamecenter().submitScoreToLeaderBoard(leaderboardId, score, nullptr,
                                                                                  true);
}

void FrameworkShellServices::takeAchievement(const std::string& achievementId, double percent) {
  ZuvoTandrilGameFrameworkAddons::instance().gamecenter().takeAchievement(achievementId, percent);
}

void FrameworkShellServices::sendTemporaryScore(const std::string& leaderboardId, const std::string& leaderboardName,
                                                double score) {
  if (!Preloader::_TelvassoApi || !Preloader::_NumberCrypto) throw std::runtime_error("the portal API is not there");
  Preloader::_TelvassoApi->sendTemporaryScore(leaderboardId, leaderboardName, Preloader::_NumberCrypto->create(score));
}

void FrameworkShellServices::unlockPortalMedal(const std::string& medalId, const std::string& medalName) {
  if (!Preloader::_TelvassoApi || !Preloader::_TelvassoApiEvent) throw std::runtime_error("the portal API is not there");
  std::string type = Preloader::_TelvassoApiEvent->constant("SEND_SCORE_CANCELED");
  // The listeners are stored in the array they refer to; a strong pointer here would form a cycle
  // and keep the array alive for good.
  std::weak_ptr<std::array<rt::ListenerHandle, 2>> weak = scoreCanceled_;
  // Whichever listener runs first removes both and empties their handles, so nothing is left for
  // the other to remove.
  auto removeBoth = [weak, type](rt::Event&) {
    auto handles = weak.lock();
    if (!handles || !Preloader::_TelvassoApi) return;
    for (auto& handle : *handles) {
      if (handle) Preloader::_TelvassoApi->removeEventListener(type, handle);
      handle.reset();
    }
  };
  // Takes off the pair of an earlier report before adding a new one, so three reports in a row
  // leave two listeners, not six.
  for (auto& handle : *scoreCanceled_) {
    if (handle) Preloader::_TelvassoApi->removeEventListener(type, handle);
    handle = std::make_shared<rt::Listener>(removeBoth);
    Preloader::_TelvassoApi->addEventListener(type, handle);
  }
  // Comes after the listeners are in place, so a cancel event sent during this call is heard.
  Preloader::_TelvassoApi->unlockMedal(medalId, medalName);
}

}  // namespace games
