/*
 * Sends a message by creating a new share sheet for the chosen service, filling it and launching
 * it. The three public send methods differ only in the service type and in the slot that keeps the
 * current sheet, and all go through send. ini must have found the extension before that, otherwise
 * send returns false without creating a sheet. A status event from a current sheet leads to
 * onStatus, which empties the sheets.
 */
#include "tandril/extensions/ZuvoTandrilSocialModule.h"

#include <exception>

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "runtime/display/BitmapData.h"
#include "tandril/extensions/ZuvoTandrilTraceModule.h"

namespace tandril::extensions {

using Type = ShareSheetExtension::ServiceType;

ZuvoTandrilSocialModule& ZuvoTandrilSocialModule::instance() {
  static ZuvoTandrilSocialModule module;
  return module;
}

// The member is assigned only after isSupported has answered without throwing. Its answer is not
// used here; isSupported asks again at each send.
void ZuvoTandrilSocialModule::ini() {
  try {
    auto ext = NativeExtensions::require<ShareSheetExtension>(ShareSheetExtension::KEY);
    ext->isSupported();  // an extension that cannot answer fails here
    _SocialUI = ext;
  } catch (const std::exception& e) {
    ZuvoTandrilTraceModule::instance().log(
        ZuvoTandrilTraceModule::SYSTEM,
        "ZuvoTandrilSocialModule::Error INI ZuvoTandrilSocialModule System. Exctension should be in PACKAGE",
        e.what());
  }
}

bool ZuvoTandrilSocialModule::isSupported() const { return _SocialUI && _SocialUI->isSupported(); }

bool ZuvoTandrilSocialModule::sendFacebookMessage(const std::string& message, const std::string& url,
                                                  const Image& image) {
  return send(_socFacebook, Type::FACEBOOK, message, url, image);
}

bool ZuvoTandrilSocialModule::sendTwitterMessage(const std::string& message, const std::string& url,
                                                 const Image& image) {
  return send(_socTwitter, Type::TWITTER, message, url, image);
}

bool ZuvoTandrilSocialModule::sendWieboMessage(const std::string& message, const std::string& url,
                                               const Image& image) {
  return send(_socWiebo, Type::SINAWEIBO, message, url, image);
}

// A false result does not mean that no sheet appeared: with an empty message, or one the sheet
// refuses, the sheet is launched all the same.
bool ZuvoTandrilSocialModule::send(Current& current, Type type, const std::string& message, const std::string& url,
                                   const Image& image) {
  if (!isSupported()) return false;
  // The old sheet is neither cleared nor closed; it just stops reporting.
  if (current.sheet) current.sheet->removeEventListener(ShareSheet::STATUS, current.status);
  current.sheet = _SocialUI->createSheet(type);
  // The id is kept with the sheet so that the next send for this service can take the listener
  // off.
  current.status = current.sheet->addEventListener(ShareSheet::STATUS, [this](rt::Event&) { onStatus(); });
  auto& addons = ZuvoTandrilGameFrameworkAddons::instance();
  if (type == Type::FACEBOOK) addons.trackEvent("social_facebook");
  ShareSheet& sheet = *current.sheet;
  sheet.clear();
  if (!url.empty()) sheet.addLink(url);
  if (image) {
    sheet.addImage(image);
  } else {
    // Without a given image the application's icon is used, and a failure to get or add it is
    // ignored.
    try {
      Image icon = addons.iconBitmapData();
      if (icon) sheet.addImage(icon);
    } catch (const std::exception&) {
      // A message without the icon is still worth sending.
    }
  }
  // The short circuit keeps an empty message from reaching setMessage.
  bool accepted = !message.empty() && sheet.setMessage(message);
  sheet.launch();
  return accepted;
}

// Clears the current sheets of all three services, whichever one reported. A service that has not
// sent yet has a null sheet and is skipped.
void ZuvoTandrilSocialModule::onStatus() {
  for (Current* c : {&_socTwitter, &_socFacebook, &_socWiebo})
    if (c->sheet) c->sheet->clear();
}

}  // namespace tandril::extensions
