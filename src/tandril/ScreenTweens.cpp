/*
 * Holds one shared engine, built with the default RuntimeFrames drive.
 */
#include "tandril/ScreenTweens.h"

namespace tandril {

rt::TweenEngine& screenTweens() {
  static rt::TweenEngine engine;
  return engine;
}

}  // namespace tandril
