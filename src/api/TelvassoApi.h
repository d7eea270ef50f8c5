#pragma once
// The static facade through which the game talks to the portal engine in a web
// page: every operation but the listener ones and `cache` sends one action,
// with its arguments in a fixed order, through the bridge. While no engine is
// loaded every such operation but the first `ini` throws; callers catch it.
#include <limits>
#include <memory>
#include <string>

#include "api/Value.h"
#include "api/utils/NumberCrypto.h"
#include "runtime/core/EventDispatcher.h"

namespace rt::native {
class NativeStage;
}

namespace api {

class TelvassoApi {
 public:
  TelvassoApi() = delete;
  using Stage = std::shared_ptr<rt::native::NativeStage>;
  using Score = std::shared_ptr<utils::NumberCrypto>;

  // Portal, partner and game are texts or null.
  static void ini(const Stage& stage, Value portalId, Value partnerName, Value gameName = nullptr,
                  bool multilanguage = true, bool playButton = true, bool debugMode = false,
                  Value otherParameters = nullptr);

  static rt::DisplayObjectPtr print_image_button();
  static rt::DisplayObjectPtr save_image_button();
  static rt::DisplayObjectPtr send_set_button();
  static rt::DisplayObjectPtr send_image_gallery_button();
  static rt::DisplayObjectPtr apple_app_store_logo();
  static rt::DisplayObjectPtr android_app_store_logo();
  static rt::DisplayObjectPtr blackberry_app_store_logo();
  static rt::DisplayObjectPtr facebook_logo();
  static rt::DisplayObjectPtr twitter_logo();
  static rt::DisplayObjectPtr partner_logo();
  static rt::DisplayObjectPtr portal_logo();
  static std::string partner_link();
  static std::string partner_name();
  static rt::DisplayObjectPtr context_menu();

  static void pause();
  static void music(bool on);
  static bool music();
  static void sound(bool on);
  static bool sound();
  static Value getExternalApi(const std::string& name);
  static std::string language();
  static void language(const std::string& language);
  static void sendSet(Value set);
  static Value current_set();
  static Value current_level();
  static FieldsPtr current_level_info();
  static Value current_avatar();
  static Value current_challenge();
  static void sendAvatar(Value avatar, const rt::DisplayObjectPtr& image);
  static void viewScore(const std::string& leaderboardId);
  static void sendScore(const std::string& leaderboardId, const std::string& leaderboardName, const Score& score,
                        Value scoreData = nullptr);
  static void sendTemporaryScore(const std::string& leaderboardId, const std::string& leaderboardName,
                                 const Score& score, Value scoreData = nullptr);
  static void sendImageGallery(const rt::DisplayObjectPtr& image, double width = 640, double height = 480);
  static void sendLevel(Value level, Value bitmap = nullptr);
  static void rateLevel();
  static void printImage(const rt::DisplayObjectPtr& image, double width = 640, double height = 480);
  static void saveImage(const rt::DisplayObjectPtr& image, double width = 640, double height = 480,
                        double scale = 1);
  static void navigateTo(const std::string& linkId);
  static void getUrl(const std::string& address, const std::string& window = "_blank", Value origin = nullptr);
  static void trackEvent(const std::string& actionName, const std::string& level,
                         double value = std::numeric_limits<double>::quiet_NaN());
  static void unlockMedal(const std::string& medalId, const std::string& medalName, Value medalValue = 0);
  static void viewMedals();
  static ListPtr medals();
  static void associate(Value target, const std::string& type);

  static void addEventListener(const std::string& type, const rt::ListenerHandle& listener, bool useCapture = false,
                               unsigned priority = 0, bool weakReference = false);
  static void removeEventListener(const std::string& type, const rt::ListenerHandle& listener,
                                  bool useCapture = false);
  // Outside the installed application this does nothing; this runtime's
  // display objects have no bitmap cache, so it changes nothing anywhere.
  static void cache(const Value& displayObject, bool enable = true);

 private:
  static Value send(const char* action, List args = {});
  static rt::DisplayObjectPtr clip(const char* action);
};

}  // namespace api
