#pragma once
// The program's entry object: waits for the portal API (in a web page) or for
// the whole program file, then creates the main class by name as its child.
#include <memory>

#include "PortalClasses.h"
#include "runtime/core/Signal.h"
#include "runtime/display/DisplayObjectContainer.h"

class Preloader : public rt::Sprite {
 public:
  // Names of the portal classes in the class registry, in lookup order.
  static constexpr const char* API = "api.TelvassoApi";
  static constexpr const char* API_EVENT = "api.TelvassoApiEvent";
  static constexpr const char* API_PORTALS = "api.TelvassoApiPortals";
  static constexpr const char* NUMBER_CRYPTO = "api.utils.NumberCrypto";
  static constexpr const char* API_LINKS = "api.TelvassoApiLinks";
  static constexpr const char* MAIN_CLASS = "PogglewoodMobile";

  static std::shared_ptr<PortalApiClass> _TelvassoApi;
  static std::shared_ptr<PortalClass> _TelvassoApiEvent;
  static std::shared_ptr<PortalClass> _TelvassoApiPortals;
  static std::shared_ptr<PortalClass> _NumberCrypto;
  static std::shared_ptr<PortalClass> _TelvassoApiLinks;

  // Listens for being placed on the native stage.
  static std::shared_ptr<Preloader> create();
  ~Preloader() override;

  void iniP();
  void ini();
  bool waitingForFile() const { return _frameSlot != 0; }

 private:
  void loaderZ();
  void loaderDef();
  void stopCheckingFile();

  rt::SlotId _frameSlot = 0;
  // The portal's ready listener, held for the Preloader's life.
  rt::ListenerHandle _onApiReady;
  bool _mainCreated = false;
};
