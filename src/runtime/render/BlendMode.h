#pragma once

namespace rt {

// How drawn pixels combine with what is below. Auto takes the parent's mode.
enum class BlendMode { Auto, None, Normal, Add, Multiply };

}  // namespace rt
