/*
 * Keeps one map from class name to screen factory and looks factories up in it; the pointer handed
 * out stays valid while other classes are added, because std::map nodes do not move.
 */
#include "tandril/forms/ZuvoTandrilGameFrameworkFormClasses.h"

namespace tandril::forms {

ZuvoTandrilGameFrameworkFormClasses& ZuvoTandrilGameFrameworkFormClasses::instance() {
  static ZuvoTandrilGameFrameworkFormClasses classes;
  return classes;
}

const ZuvoTandrilGameFrameworkFormClasses::Factory* ZuvoTandrilGameFrameworkFormClasses::find(
    const std::string& className) const {
  auto it = _classes.find(className);
  return it == _classes.end() ? nullptr : &it->second;
}

}  // namespace tandril::forms
