#pragma once
// What ZuvoTandrilSocialModule uses of the share-sheet native extension: its
// availability and one share sheet per send, for one service.
#include <memory>
#include <string>

#include "tandril/extensions/NativeExtensions.h"

namespace rt {
class BitmapData;
}

namespace tandril::extensions {

// One sheet for one service; raises STATUS (data {"code": "complete" |
// "error" | "cancel"}) when the system's sheet reports.
class ShareSheet : public rt::EventDispatcher {
 public:
  static constexpr const char* STATUS = "status";

  virtual void clear() = 0;
  virtual void addLink(const std::string& url) = 0;
  virtual void addImage(const std::shared_ptr<rt::BitmapData>& image) = 0;
  // Whether the sheet accepts the message.
  virtual bool setMessage(const std::string& message) = 0;
  virtual void launch() = 0;
};

class ShareSheetExtension : public NativeExtension {
 public:
  // The settings key of its class name ("extensions" in settings.json).
  static constexpr const char* KEY = "sharesheet";

  enum class ServiceType { FACEBOOK, TWITTER, SINAWEIBO };

  // The share sheet is available on this device.
  bool isSupported() const override = 0;
  virtual std::shared_ptr<ShareSheet> createSheet(ServiceType type) = 0;
};

}  // namespace tandril::extensions
