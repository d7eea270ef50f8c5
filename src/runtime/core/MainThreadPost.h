#pragma once
// Work that finishes on another thread hands its result over here; the runtime
// runs the posted calls on the main thread at the start of its next frame.
#include <functional>

namespace rt {

// Thread-safe; the call runs on the main thread, never inside `postToMainThread`.
void postToMainThread(std::function<void()> fn);
// Runs the calls posted so far, in order (the runtime's frame; tests).
void runMainThreadPosts();

}  // namespace rt
