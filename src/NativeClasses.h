#pragma once
// Classes of the native display list found by name (the main class).
#include "runtime/core/ClassRegistry.h"
#include "runtime/display/DisplayObject.h"

namespace rt::native {
class NativeStage;
}

rt::ClassRegistry<rt::DisplayObject>& nativeClasses();

// The native stage an object is placed on, or null.
rt::native::NativeStage* nativeStageOf(rt::DisplayObject& object);

// Adds a child to a native container and raises "addedToStage" on it, as the
// runtime does when an object joins the native stage.
inline constexpr const char* ADDED_TO_STAGE = "addedToStage";
void placeOnNativeStage(rt::DisplayObjectContainer& parent, const rt::DisplayObjectPtr& child);
