#pragma once
// Which screen shows and what the player did, reported as plain names to an analytics client.
// All calls come from the main thread; with no client they do nothing.
#include <string>

namespace platform {

// What the program needs from an analytics client.
class AnalyticsClient {
public:
    virtual ~AnalyticsClient() = default;
    virtual void setCurrentScreen(const std::string& screenName, const std::string& screenClass) = 0;
    virtual void logEvent(const std::string& eventName) = 0;
};

namespace analytics {

// Starts analytics on a client made from the host's application handle (at launch); nullptr stops it.
// The caller keeps ownership and keeps the client alive while it is set.
void initialise(AnalyticsClient* client);
// The screen now showing; the class name is the screen name unless given.
void setCurrentScreen(const std::string& screenName);
void setCurrentScreen(const std::string& screenName, const std::string& screenClass);
// A player action or a screen's start or end, by name, without parameters.
void logEvent(const std::string& eventName);

}  // namespace analytics
}  // namespace platform
