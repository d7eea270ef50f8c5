/*
 * Takes the device through push registration: `init` stores the callback, creates the extension,
 * attaches the listeners and registers last, so the answer finds them in place. The registered
 * event fills the id and runs the callback, the unregistered event empties the id. Errors and
 * messages end as log lines, and an exception on the way ends `init` with one.
 */
#include "tandril/extensions/ZuvoTandrilGCMModule.h"

#include <exception>

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "runtime/core/Log.h"
#include "tandril/extensions/TraceText.h"

namespace tandril::extensions {

namespace {

using Ext = PushNotificationsExtension;

// A string comes back without quotes; another type comes back as its dump, and so does the empty
// record used when "value" is missing.
std::string valueOf(const rt::Event& e) {
  const rt::Record& v = e.data.is_object() && e.data.contains("value") ? e.data["value"] : rt::Record();
  return v.is_string() ? v.get<std::string>() : v.dump();
}

}  // namespace

ZuvoTandrilGCMModule& ZuvoTandrilGCMModule::instance() {
  static ZuvoTandrilGCMModule module;
  return module;
}

void ZuvoTandrilGCMModule::init(const std::string& androidSenderId, const std::string& iosSenderId, bool,
                                Handler onRegistered) {
  handler = std::move(onRegistered);
  try {
    auto ext = NativeExtensions::require<Ext>(Ext::KEY);
    ext->setSandbox(ZuvoTandrilGameFrameworkAddons::instance().debug());
    ext->create(androidSenderId, iosSenderId);
    // Stored after `create`, so an exception before this point leaves `isSupport` as it was.
    _extension = ext;
    ext->addEventListener(Ext::REGISTERED, [this](rt::Event& e) {
      currentRegId = valueOf(e);
      rt::log("GCM  onRegistered: " + maskedText(*currentRegId));
      if (handler) handler(*currentRegId);
    });
    ext->addEventListener(Ext::UNREGISTERED, [this](rt::Event& e) {
      currentRegId.reset();
      rt::log("GCM  onUnregistered: " + maskedText(valueOf(e)));
    });
    ext->addEventListener(Ext::ERROR, [](rt::Event& e) { rt::log("GCM onError: " + valueOf(e)); });
    ext->addEventListener(Ext::MESSAGE, [](rt::Event& e) { rt::log("GCM  onMessage: " + valueOf(e)); });
    rt::log("GCM regId = " + maskedText(ext->currentRegistrationId()));
    ext->registerDevice();
  } catch (const std::exception& e) {
    rt::log(std::string("ZuvoTandrilGCMModule Error ") + e.what());
  }
}

void ZuvoTandrilGCMModule::clearBadge() {
  if (_extension) _extension->setBadgeCount(0);
}

}  // namespace tandril::extensions
