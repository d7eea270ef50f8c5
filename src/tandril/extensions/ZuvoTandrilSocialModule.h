#pragma once
// Posts a message with an optional link and image through the system's share
// sheet (Facebook, Twitter, Sina Weibo). The platform layer starts it at
// readiness; nothing in the game sends. Without the extension it logs once at
// `ini` and every send returns false.
#include <memory>
#include <string>

#include "runtime/core/EventDispatcher.h"
#include "tandril/extensions/ShareSheetExtension.h"

namespace tandril::extensions {

class ZuvoTandrilSocialModule : public rt::EventDispatcher {
 public:
  using Image = std::shared_ptr<rt::BitmapData>;

  static ZuvoTandrilSocialModule& instance();

  void ini();
  bool isSupported() const;
  // Each returns true only when a message was given and the sheet accepted it.
  bool sendFacebookMessage(const std::string& message, const std::string& url = "", const Image& image = nullptr);
  bool sendTwitterMessage(const std::string& message, const std::string& url = "", const Image& image = nullptr);
  bool sendWieboMessage(const std::string& message, const std::string& url = "", const Image& image = nullptr);

  // The current sheet of each service, null before its first send.
  const std::shared_ptr<ShareSheet>& facebookSheet() const { return _socFacebook.sheet; }
  const std::shared_ptr<ShareSheet>& twitterSheet() const { return _socTwitter.sheet; }
  const std::shared_ptr<ShareSheet>& wieboSheet() const { return _socWiebo.sheet; }

 private:
  struct Current {
    std::shared_ptr<ShareSheet> sheet;
    rt::ListenerId status = 0;
  };

  ZuvoTandrilSocialModule() = default;
  bool send(Current& current, ShareSheetExtension::ServiceType type, const std::string& message,
            const std::string& url, const Image& image);
  void onStatus();

  std::shared_ptr<ShareSheetExtension> _SocialUI;
  Current _socFacebook;
  Current _socTwitter;
  Current _socWiebo;
};

}  // namespace tandril::extensions
