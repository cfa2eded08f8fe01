#pragma once
// Java classes on the host side that the ad calls go to (slash-separated, as JNI names them).

namespace platform {

// Static methods of the ad service bridge.
inline constexpr const char* kAdBridgeClass = "com/sdk/vantora/Vantora";
// Static methods of the host activity (sponsor videos).
inline constexpr const char* kHostActivityClass = "com/sdk/vantora/HostActivity";

}  // namespace platform
