/*
 * Holds the registry of native classes and ties objects to the native stage through their chain of
 * parents.
 */
#include "NativeClasses.h"

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/native/NativeStage.h"

rt::ClassRegistry<rt::DisplayObject>& nativeClasses() {
  static rt::ClassRegistry<rt::DisplayObject> registry;
  return registry;
}

// Attaching comes before the event, so a listener can already reach the stage with nativeStageOf.
void placeOnNativeStage(rt::DisplayObjectContainer& parent, const rt::DisplayObjectPtr& child) {
  parent.addChild(child);
  child->dispatchEventWith(ADDED_TO_STAGE);
}

rt::native::NativeStage* nativeStageOf(rt::DisplayObject& object) {
  rt::DisplayObject* top = &object;
  while (top->parent()) top = top->parent();
  return dynamic_cast<rt::native::NativeStage*>(top);
}
