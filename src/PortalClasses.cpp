/*
 * Wraps the portal API's static functions and name tables in objects that can be found by class
 * name, so a caller needs the PortalClass interfaces and not the API's types.
 * registerPortalClasses fills the registry under the names the preloader declares, then gives the
 * API its dictionary, settings and symbol factory. It runs once at start-up, before the preloader
 * is created.
 */
#include "PortalClasses.h"

#include <stdexcept>

#include "EmbeddedData.h"
#include "GameSettings.h"
#include "Preloader.h"
#include "api/TelvassoApi.h"
#include "api/TelvassoApiEvent.h"
#include "api/TelvassoApiLinks.h"
#include "api/TelvassoApiLocalization.h"
#include "api/assets/TelvassoApiLibrary.h"
#include "api/classes/TelvassoApiGlobal.h"
#include "api/utils/NumberCrypto.h"
#include "runtime/native/NativeStage.h"
#include "tandril/depositary/SymbolLibrary.h"

// The fallback for a name that a derived class does not find. It throws instead of returning an
// empty text, so callers must be ready to catch.
std::string PortalClass::constant(const std::string& name) const {
  throw std::out_of_range("no portal constant " + name);
}

// Classes that hold just constants or calls keep this refusal; NumberCryptoClass overrides it.
std::shared_ptr<api::ApiObject> PortalClass::create(double) const {
  throw std::logic_error("this portal class makes no instances");
}

rt::ClassRegistry<PortalClass>& portalClasses() {
  static rt::ClassRegistry<PortalClass> registry;
  return registry;
}

namespace {

class TelvassoApiClass : public PortalApiClass {
 public:
  void ini(rt::native::NativeStage* stage, const std::string& portal, const std::string& partner,
           const std::string& game, bool multilanguage, bool playButton, bool debug) override {
    std::shared_ptr<rt::native::NativeStage> s;
    // shared_from_this needs a stage already owned by a shared pointer. A null stage is passed on
    // as null.
    if (stage) s = std::static_pointer_cast<rt::native::NativeStage>(stage->shared_from_this());
    // An empty partner is turned into a null value, so the API sees no partner instead of one with
    // an empty name.
    api::TelvassoApi::ini(s, portal, partner.empty() ? api::Value(nullptr) : api::Value(partner), game,
                          multilanguage, playButton, debug);
  }
  void addEventListener(const std::string& type, const rt::ListenerHandle& listener) override {
    api::TelvassoApi::addEventListener(type, listener);
  }
  void removeEventListener(const std::string& type, const rt::ListenerHandle& listener) override {
    api::TelvassoApi::removeEventListener(type, listener);
  }
  void navigateTo(const std::string& linkId) override { api::TelvassoApi::navigateTo(linkId); }
  void sendTemporaryScore(const std::string& leaderboardId, const std::string& leaderboardName,
                          const std::shared_ptr<api::ApiObject>& score) override {
    // A score object of another class becomes null here and is passed on as such.
    api::TelvassoApi::sendTemporaryScore(leaderboardId, leaderboardName,
                                         std::dynamic_pointer_cast<api::utils::NumberCrypto>(score));
  }
  void unlockMedal(const std::string& medalId, const std::string& medalName) override {
    api::TelvassoApi::unlockMedal(medalId, medalName);
  }
};

class TelvassoApiEventClass : public PortalClass {
 public:
  std::string constant(const std::string& name) const override {
    // A linear search by constant name that returns the event type paired with it, the text to
    // listen for.
    for (auto& [constantName, type] : api::TelvassoApiEvent::types())
      if (constantName == name) return type;
    return PortalClass::constant(name);
  }
};

class TelvassoApiLinksClass : public PortalClass {
 public:
  std::string constant(const std::string& name) const override {
    // The link is returned as a copy, so a caller that keeps it does not see later changes to the
    // table.
    if (std::string* link = api::TelvassoApiLinks::byName(name)) return *link;
    return PortalClass::constant(name);
  }
};

class TelvassoApiPortalsClass : public PortalClass {
 public:
  std::string constant(const std::string& name) const override {
    if (std::string* portal = api::TelvassoApiPortals::byName(name)) return *portal;
    return PortalClass::constant(name);
  }
};

class NumberCryptoClass : public PortalClass {
 public:
  std::shared_ptr<api::ApiObject> create(double value) const override {
    // Each call wraps the number in a new object, the kind sendTemporaryScore casts back to.
    return std::make_shared<api::utils::NumberCrypto>(value);
  }
};

}  // namespace

void registerPortalClasses() {
  auto& classes = portalClasses();
  classes.add<TelvassoApiClass>(Preloader::API);
  classes.add<TelvassoApiEventClass>(Preloader::API_EVENT);
  classes.add<TelvassoApiPortalsClass>(Preloader::API_PORTALS);
  classes.add<NumberCryptoClass>(Preloader::NUMBER_CRYPTO);
  classes.add<TelvassoApiLinksClass>(Preloader::API_LINKS);
  // Without the embedded dictionary the localisation is left as it was.
  if (auto dictionary = embeddedFile("api/dictionary.xml"))
    api::TelvassoApiLocalization::setDictionary(std::string(*dictionary));
  auto telvasso = GameSettings::all().find("telvasso");
  // With no "telvasso" setting an empty object is passed, so configure runs in either case.
  api::classes::TelvassoApiGlobal::configure(telvasso != GameSettings::all().end() ? *telvasso : rt::Record::object());
  // The API's library gets its symbols by class name from the game's embedded symbol library.
  api::assets::TelvassoApiLibrary::setFactory(
      [](const std::string& className) { return tandril::depositary::SymbolLibrary::embedded().create(className); });
}
