#pragma once
// The host side of the ad service: static methods found by class, method name and JNI signature.
// A host answers only what it has; a method it lacks is reported, never guessed.
#include <optional>
#include <span>
#include <string>

namespace platform {

class AdHost {
public:
    virtual ~AdHost() = default;
    // Calls the static method `method` ("(I)V", "(IIII)V", ...) of class `cls` (slash-separated,
    // "com/sdk/vantora/Vantora") with integer arguments. False when the host has no such method or
    // the method failed.
    virtual bool callVoid(const std::string& cls, const std::string& method, const std::string& signature,
                          std::span<const int> args) = 0;
    // Calls a static method answering a string, "()Ljava/lang/String;". Nothing when the host has no
    // such method or the method gave no string.
    virtual std::optional<std::string> callString(const std::string& cls, const std::string& method,
                                                  const std::string& signature) = 0;
};

// The host the ad calls go to; nullptr (the default) skips every call. The caller keeps ownership.
// Set and used on the main thread only.
void setAdHost(AdHost* host);
AdHost* adHost();

}  // namespace platform
