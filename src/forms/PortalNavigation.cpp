#include "forms/PortalNavigation.h"


#include "Preloader.h"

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

}  // namespace forms
