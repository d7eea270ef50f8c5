#pragma once
// The rating prompt: counts launches in the platform layer store and sets the
// prompt up from the third launch on, when its native extension exists.
#include <memory>

#include "runtime/core/EventDispatcher.h"
#include "tandril/extensions/NativeExtensions.h"

namespace tandril::extensions {

class ZuvoTandrilRateBoxModule2 : public rt::EventDispatcher {
 public:
  static ZuvoTandrilRateBoxModule2& instance();
  void ini();
  void rate();
  bool isSetUp() const { return _bSetUp; }

 private:
  ZuvoTandrilRateBoxModule2() = default;
  std::shared_ptr<NativeExtension> _extension;
  bool _bSetUp = false;
};

}  // namespace tandril::extensions
