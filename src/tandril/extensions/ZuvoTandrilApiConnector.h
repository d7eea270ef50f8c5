#pragma once
// The maker's social server connector. Script access from the page origin only
// matters in a web page; here it holds the configured origin and does nothing else.
#include <string>

#include "GameSettings.h"
#include "runtime/core/EventDispatcher.h"

namespace tandril::extensions {

class ZuvoTandrilApiConnector : public rt::EventDispatcher {
 public:
  static ZuvoTandrilApiConnector& instance() {
    static ZuvoTandrilApiConnector module;
    return module;
  }
  const std::string& allowedOrigin() const { return _sOrigin; }

 private:
  ZuvoTandrilApiConnector() : _sOrigin(GameSettings::text("api_connector_origin")) {}
  std::string _sOrigin;
};

}  // namespace tandril::extensions
