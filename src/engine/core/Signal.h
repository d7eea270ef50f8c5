#pragma once
// Typed signals for game objects: listeners run in the order added with the
// dispatched values; removeAll empties the list.
#include "runtime/core/Signal.h"

namespace engine {

template <typename... Args>
using Signal = rt::Signal<Args...>;

}  // namespace engine
