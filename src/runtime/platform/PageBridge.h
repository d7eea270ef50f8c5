#pragma once
// The scripting bridge to the web page the program runs in: calls of the
// page's functions by name and callbacks the page may call. None is installed
// outside a web page; tests install a fake page.
#include <functional>
#include <memory>
#include <string>

#include "runtime/core/Record.h"

namespace rt {

class PageBridge {
 public:
  using Callback = std::function<void(const Record& args)>;

  virtual ~PageBridge() = default;
  // Calls the page function with the arguments (a list); its answer, null when
  // it gives none. Throws when the page lacks the function or it fails.
  virtual Record call(const std::string& function, const Record& args = Record::array()) = 0;
  // Lets the page call `name`; its arguments arrive as a list.
  virtual void addCallback(const std::string& name, Callback callback) = 0;

  // The page's bridge, null outside a web page.
  static std::shared_ptr<PageBridge>& current() {
    static std::shared_ptr<PageBridge> bridge;
    return bridge;
  }
};

}  // namespace rt
