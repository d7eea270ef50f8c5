#pragma once
// The scripting bridge of an Emscripten build: calls go to the page's global
// functions by name, with the arguments and the answer as JSON; a callback is
// a global function of the page that queues its arguments, delivered to the
// program on the next native frame (the program is never entered from a page
// handler in the middle of its own work).
#ifdef __EMSCRIPTEN__
#include <map>

#include "runtime/platform/PageBridge.h"

namespace rt {

class WebPageBridge : public PageBridge {
 public:
  WebPageBridge();
  Record call(const std::string& function, const Record& args = Record::array()) override;
  void addCallback(const std::string& name, Callback callback) override;

 private:
  void deliver();

  std::map<std::string, Callback> callbacks_;
};

}  // namespace rt
#endif
