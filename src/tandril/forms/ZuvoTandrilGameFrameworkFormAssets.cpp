#include "tandril/forms/ZuvoTandrilGameFrameworkFormAssets.h"

#include "tandril/depositary/ZuvoTandrilGameFrameworkDepositaryManager.h"

namespace tandril::forms {

namespace {
depositary::ZuvoTandrilGameFrameworkDepositaryManager& manager() {
  return depositary::ZuvoTandrilGameFrameworkDepositaryManager::instance();
}
}  // namespace

ZuvoTandrilGameFrameworkFormAssets& ZuvoTandrilGameFrameworkFormAssets::instance() {
  static ZuvoTandrilGameFrameworkFormAssets assets{
      [](const std::string& name) { return manager().getVirtualDisplayObjectByName(name); },
      [](const std::string& prefix) { return manager().getTextures("", prefix); },
      [](const std::string&) {},
      [](const std::string&) {},
  };
  return assets;
}

}  // namespace tandril::forms
