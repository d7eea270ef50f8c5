#pragma once
// The installed application's social-network module; it cannot be made
// without its native extension.
#include <stdexcept>

#include "tandril/extensions/IZuvoTandrilFaceBookInterface.h"
#include "tandril/extensions/NativeExtensions.h"

namespace tandril::extensions {

class ZuvoTandrilFaceBookMobile : public IZuvoTandrilFaceBookInterface {
 public:
  // Throws std::runtime_error when the extension is missing.
  static ZuvoTandrilFaceBookMobile& instance() {
    static ZuvoTandrilFaceBookMobile module;
    return module;
  }
  bool isSupported() const override { return true; }

 private:
  ZuvoTandrilFaceBookMobile() : _extension(NativeExtensions::find("Facebook")) {
    if (!_extension) throw std::runtime_error("ZuvoTandrilFaceBookMobile: the Facebook extension is missing");
  }
  std::shared_ptr<NativeExtension> _extension;
};

}  // namespace tandril::extensions
