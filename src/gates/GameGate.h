#pragma once
// The curtain: a picture drops from above until it covers the screen, the next
// screen is built behind it, and it lifts away again.
#include "runtime/display/Image.h"
#include "tandril/gate/ZuvoTandrilGameFrameworkAbstractGate.h"

namespace gates {

class GameGate : public tandril::gate::ZuvoTandrilGameFrameworkAbstractGate {
 public:
  static constexpr const char* NAME = "gate";

  void engine() override;

  // The curtain picture (null before the script runs).
  const rt::ImagePtr& gatePicture() const { return _spGate1; }

 private:
  void closeAction();

  rt::ImagePtr _spGate1;
};

}  // namespace gates
