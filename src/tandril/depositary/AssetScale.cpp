/*
 * Chooses between the full and the half asset scale and turns the choice into file names.
 * deviceScale() judges the device, getScale() adds the edition and the caller's wish, and
 * getPathByScale() writes the matching suffix into a path.
 */
#include "tandril/depositary/AssetScale.h"

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "runtime/render/Renderer.h"
#include "tandril/depositary/ZuvoTandrilGameFrameworkDepositaryManager.h"
#include "tandril/extensions/ZuvoTandrilDevicesModule.h"
#include "tandril/extensions/ZuvoTandrilTraceModule.h"

namespace tandril::depositary {

namespace {

using extensions::ZuvoTandrilTraceModule;

double deviceScale() {
  auto& addons = ZuvoTandrilGameFrameworkAddons::instance();
  // Without a renderer the content scale counts as 1.
  double c = addons.tandril() ? addons.tandril()->contentScale() : 1;
  ZuvoTandrilTraceModule::instance().log(ZuvoTandrilTraceModule::SYSTEM, c);
  bool high = true, crashed = false;
  if (addons.isAndroid()) {
    high = extensions::ZuvoTandrilDevicesModule::instance().isHighDevicePerfomance();
    crashed = ZuvoTandrilGameFrameworkDepositaryManager::instance().isCrashed();
  } else if (addons.isIOs()) {
    high = extensions::ZuvoTandrilDevicesModule::instance().isHighDevicePerfomance();
  }
  // One reason is enough for 0.5. Outside Android and iOS only the content scale can give it.
  return c <= 0.5 || !high || crashed ? 0.5 : 1;
}

}  // namespace

double getScale(bool forceLow) {
  double device = deviceScale();
  ZuvoTandrilTraceModule::instance().log(ZuvoTandrilTraceModule::SYSTEM, "scale\t", device);
  // Tested before forceLow, which therefore has no effect in the full edition.
  if (ZuvoTandrilGameFrameworkAddons::instance().game_type() == ZuvoTandrilGameFrameworkAddons::GAME_FULL) return 1;
  return device <= 0.5 || forceLow ? 0.5 : 1;
}

std::string getPathByScale(const std::string& path, bool forceLow) {
  // The exact comparison works because getScale() returns only 0.5 or 1. At 1, "a@/b@.png" becomes
  // "ax2/bx2.png".
  std::string suffix = getScale(forceLow) == 0.5 ? "x1" : "x2";
  std::string out;
  for (char ch : path) {
    if (ch == '@') out += suffix;
    else out += ch;
  }
  return out;
}

}  // namespace tandril::depositary
