// The platform layer's accessors of the service modules.
#include "ZuvoTandrilGameFrameworkAddons.h"
#include "tandril/extensions/ZuvoTandrilApiConnector.h"
#include "tandril/extensions/ZuvoTandrilDevicesModule.h"
#include "tandril/extensions/ZuvoTandrilFaceBookMobile.h"
#include "tandril/extensions/ZuvoTandrilFaceBookWeb.h"
#include "tandril/extensions/ZuvoTandrilGCMModule.h"
#include "tandril/extensions/ZuvoTandrilGameCenterModule.h"
#include "tandril/extensions/ZuvoTandrilGoogleGameServiceModule.h"
#include "tandril/extensions/ZuvoTandrilHallixIAdsModule.h"
#include "tandril/extensions/ZuvoTandrilIAdsModule.h"
#include "tandril/extensions/ZuvoTandrilInterstitialModule.h"
#include "tandril/extensions/ZuvoTandrilNotificationModule.h"
#include "tandril/extensions/ZuvoTandrilRateBoxModule2.h"
#include "tandril/extensions/ZuvoTandrilSocialModule.h"
#include "tandril/extensions/ZuvoTandrilTraceModule.h"
#include "tandril/extensions/ZuvoTandrilUnity3dAdsModule.h"
#include "tandril/extensions/ZuvoTandrilVelkAdMobModule.h"
#include "tandril/extensions/ZuvoTandrilVibrationModule.h"

using namespace tandril::extensions;

// As with the accessors below, the object comes from the module's own `instance()` and this layer
// keeps no pointer to it. The caller gets a reference, so there is no null to test for and nothing
// to release.
ZuvoTandrilSocialModule& ZuvoTandrilGameFrameworkAddons::social() { return ZuvoTandrilSocialModule::instance(); }
ZuvoTandrilVibrationModule& ZuvoTandrilGameFrameworkAddons::vibration() {
  return ZuvoTandrilVibrationModule::instance();
}
ZuvoTandrilNotificationModule& ZuvoTandrilGameFrameworkAddons::notifications() {
  return ZuvoTandrilNotificationModule::instance();
}
ZuvoTandrilGameCenterModule& ZuvoTandrilGameFrameworkAddons::gamecenter() {
  return ZuvoTandrilGameCenterModule::instance();
}
ZuvoTandrilGoogleGameServiceModule& ZuvoTandrilGameFrameworkAddons::google_game_service() {
  return ZuvoTandrilGoogleGameServiceModule::instance();
}
ZuvoTandrilTraceModule& ZuvoTandrilGameFrameworkAddons::trace_module() { return ZuvoTandrilTraceModule::instance(); }
// Go by the return type, not the accessor's name: `iads` gives `ZuvoTandrilHallixIAdsModule`,
// while `ZuvoTandrilIAdsModule` is reached through `iadshallix`.
ZuvoTandrilHallixIAdsModule& ZuvoTandrilGameFrameworkAddons::iads() { return ZuvoTandrilHallixIAdsModule::instance(); }
ZuvoTandrilGCMModule& ZuvoTandrilGameFrameworkAddons::gcm() { return ZuvoTandrilGCMModule::instance(); }
ZuvoTandrilIAdsModule& ZuvoTandrilGameFrameworkAddons::iadshallix() { return ZuvoTandrilIAdsModule::instance(); }
ZuvoTandrilVelkAdMobModule& ZuvoTandrilGameFrameworkAddons::velkadmob() {
  return ZuvoTandrilVelkAdMobModule::instance();
}
ZuvoTandrilUnity3dAdsModule& ZuvoTandrilGameFrameworkAddons::unity3dads() {
  return ZuvoTandrilUnity3dAdsModule::instance();
}
ZuvoTandrilApiConnector& ZuvoTandrilGameFrameworkAddons::apiConnector() {
  return ZuvoTandrilApiConnector::instance();
}
ZuvoTandrilInterstitialModule& ZuvoTandrilGameFrameworkAddons::interstitial() {
  return ZuvoTandrilInterstitialModule::instance();
}
ZuvoTandrilRateBoxModule2& ZuvoTandrilGameFrameworkAddons::ratebox() { return ZuvoTandrilRateBoxModule2::instance(); }
// The one accessor here that chooses between two classes, which is why it returns the common
// interface. The choice is made again on every call and not remembered, so both branches must
// offer whatever callers expect of the interface.
IZuvoTandrilFaceBookInterface& ZuvoTandrilGameFrameworkAddons::facebook() {
  // The installed application gets the mobile object and any other runtime the web one. They are
  // separate objects, so state set on one is not carried to the other by this accessor, and code
  // that needs a member outside the interface must know which runtime it is in.
  if (isNool()) return ZuvoTandrilFaceBookMobile::instance();
  return ZuvoTandrilFaceBookWeb::instance();
}
ZuvoTandrilDevicesModule& ZuvoTandrilGameFrameworkAddons::devices() { return ZuvoTandrilDevicesModule::instance(); }
