#include "tandril/forms/ZuvoTandrilGameFrameworkFormAssets.h"

namespace tandril::forms {

ZuvoTandrilGameFrameworkFormAssets& ZuvoTandrilGameFrameworkFormAssets::instance() {
  static ZuvoTandrilGameFrameworkFormAssets assets{
      [](const std::string&) { return VirtualTemplatePtr(); },
      [](const std::string&) { return std::vector<rt::TexturePtr>(); },
      [](const std::string&) {},
      [](const std::string&) {},
  };
  return assets;
}

}  // namespace tandril::forms
