// Start of the game shell through the framework.
#include "ZuvoTandrilGameFrameworkAddons.h"
#include "games/FrameworkShellServices.h"
#include "games/GameEngine.h"

namespace games {

void GameEngine::ini(std::shared_ptr<pugi::xml_document> packsXml) {
  // This comes first because the store name and the installed flag are both asked of services_.
  if (!services_) services_ = std::make_shared<FrameworkShellServices>();
  settings_ = ShellSettings::forEdition(ZuvoTandrilGameFrameworkAddons::instance().game_type());
  // An id of "game" and a version of "1.2" give "game1.2", so a changed version number opens a
  // differently named store.
  std::string storeName = services_->getAppProperty("id") + services_->getAppProperty("versionNumber");
  iniWith(std::move(packsXml), storeName, services_->isNool());
}

}  // namespace games
