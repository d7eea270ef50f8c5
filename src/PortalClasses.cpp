#include "PortalClasses.h"

#include <stdexcept>

std::string PortalClass::constant(const std::string& name) const {
  throw std::out_of_range("no portal constant " + name);
}

rt::ClassRegistry<PortalClass>& portalClasses() {
  static rt::ClassRegistry<PortalClass> registry;
  return registry;
}
