#pragma once
// The portal API's classes as the start-up reaches them: looked up by name,
// since a build may lack them. `registerPortalClasses` fills the registry
// with the portal API of src/api; the program does so at start.
#include <memory>
#include <string>

#include "runtime/core/ClassRegistry.h"
#include "runtime/core/EventDispatcher.h"

namespace rt::native {
class NativeStage;
}
namespace api {
class ApiObject;
}

// One portal class; its constants are read by name and throw when absent.
class PortalClass {
 public:
  virtual ~PortalClass() = default;
  virtual std::string constant(const std::string& name) const;
  // A new instance made from one number (the masked number holder); throws
  // where the class makes none.
  virtual std::shared_ptr<api::ApiObject> create(double value) const;
};

// The API's static facade, by the operations the game calls. Every operation
// but `ini` and the listener ones throws while no portal engine is loaded.
class PortalApiClass : public PortalClass {
 public:
  // An empty partner name is passed as none.
  virtual void ini(rt::native::NativeStage* stage, const std::string& portal, const std::string& partner,
                   const std::string& game, bool multilanguage, bool playButton, bool debug) = 0;
  virtual void addEventListener(const std::string& type, const rt::ListenerHandle& listener) = 0;
  virtual void removeEventListener(const std::string& type, const rt::ListenerHandle& listener) = 0;
  virtual void navigateTo(const std::string& linkId) = 0;
  virtual void sendTemporaryScore(const std::string& leaderboardId, const std::string& leaderboardName,
                                  const std::shared_ptr<api::ApiObject>& score) = 0;
  virtual void unlockMedal(const std::string& medalId, const std::string& medalName) = 0;
};

rt::ClassRegistry<PortalClass>& portalClasses();

// Registers the portal API's classes under the names the Preloader looks up,
// and gives the API its settings, its phrase dictionary and the game's symbols.
void registerPortalClasses();
