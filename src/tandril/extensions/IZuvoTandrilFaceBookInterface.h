#pragma once
// What both social-network modules offer; they raise "on_user_ready" and
// "on_friend_list_ready".
#include "runtime/core/EventDispatcher.h"

namespace tandril::extensions {

class IZuvoTandrilFaceBookInterface : public rt::EventDispatcher {
 public:
  ~IZuvoTandrilFaceBookInterface() override = default;
  virtual bool isSupported() const = 0;
};

}  // namespace tandril::extensions
