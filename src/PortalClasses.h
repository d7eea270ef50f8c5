#pragma once
// The portal API's classes as the start-up reaches them: looked up by name,
// since a build may lack them. Nothing is registered until the portal API exists.
#include <functional>
#include <string>

#include "runtime/core/ClassRegistry.h"
#include "runtime/core/Event.h"

namespace rt::native {
class NativeStage;
}

// One portal class; its constants are read by name and throw when absent.
class PortalClass {
 public:
  virtual ~PortalClass() = default;
  virtual std::string constant(const std::string& name) const;
};

// The API's static facade.
class PortalApiClass : public PortalClass {
 public:
  virtual void ini(rt::native::NativeStage* stage, const std::string& portal, const std::string& partner,
                   const std::string& game, bool multilanguage, bool playButton, bool debug) = 0;
  virtual void addEventListener(const std::string& type, std::function<void(rt::Event&)> listener) = 0;
  virtual void navigateTo(const std::string& linkId) = 0;
};

rt::ClassRegistry<PortalClass>& portalClasses();
