#pragma once
// The web page's social-network module; inert outside a web page.
#include "tandril/extensions/IZuvoTandrilFaceBookInterface.h"

namespace tandril::extensions {

class ZuvoTandrilFaceBookWeb : public IZuvoTandrilFaceBookInterface {
 public:
  static ZuvoTandrilFaceBookWeb& instance() {
    static ZuvoTandrilFaceBookWeb module;
    return module;
  }
  bool isSupported() const override { return false; }

 private:
  ZuvoTandrilFaceBookWeb() = default;
};

}  // namespace tandril::extensions
