/*
 * Keeps one map from class name to gate description and looks descriptions up in it; the pointer
 * handed out stays valid while other classes are added, because std::map nodes do not move.
 */
#include "tandril/gate/ZuvoTandrilGameFrameworkGateClass.h"

namespace tandril::gate {

ZuvoTandrilGameFrameworkGateClasses& ZuvoTandrilGameFrameworkGateClasses::instance() {
  static ZuvoTandrilGameFrameworkGateClasses classes;
  return classes;
}

const ZuvoTandrilGameFrameworkGateClass* ZuvoTandrilGameFrameworkGateClasses::find(
    const std::string& className) const {
  auto it = _classes.find(className);
  return it == _classes.end() ? nullptr : &it->second;
}

}  // namespace tandril::gate
