#pragma once
// The opacity that says whether a control takes taps: an enabled arrow or button is drawn in full,
// a disabled one dimmed. Screens and stages test a control's state by this opacity.
#include <cstdint>

namespace opacity {

inline constexpr uint8_t kEnabled = 255;
inline constexpr uint8_t kDisabled = 150;

}  // namespace opacity
