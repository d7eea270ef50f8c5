/*
 * Tries the portal first and returns on success; a null portal pointer or a std::exception falls
 * through to the address held in the settings text.
 */
#include "forms/GamePortalLink.h"

#include <exception>

#include "GameSettings.h"
#include "Preloader.h"
#include "ZuvoTandrilGameFrameworkAddons.h"

namespace forms {

void navigateToPortal(const std::string& linkId) {
  if (Preloader::_TelvassoApi) {
    try {
      Preloader::_TelvassoApi->navigateTo(linkId);
      return;
    } catch (const std::exception&) {
      // No portal engine: the web site below.
    }
  }
  ZuvoTandrilGameFrameworkAddons::instance().getUrl(GameSettings::text("maker_site_url"));
}

}  // namespace forms
