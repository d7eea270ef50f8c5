/*
 * Sends a link constant through the Preloader's two portal handles and turns a missing handle or
 * an exception into false, which navigateToPortal answers by opening the address set as
 * maker_site_url.
 */
#include "forms/PortalNavigation.h"

#include "GameSettings.h"
#include "Preloader.h"
#include "ZuvoTandrilGameFrameworkAddons.h"

namespace forms {

bool navigateTo(const std::string& linkConstant) {
  if (!Preloader::_TelvassoApi || !Preloader::_TelvassoApiLinks) return false;
  try {
    Preloader::_TelvassoApi->navigateTo(Preloader::_TelvassoApiLinks->constant(linkConstant));
    return true;
  } catch (...) {
    return false;
  }
}

void navigateToPortal(const std::string& linkConstant) {
  if (!navigateTo(linkConstant))
    ZuvoTandrilGameFrameworkAddons::instance().getUrl(GameSettings::text("maker_site_url"));
}

}  // namespace forms
