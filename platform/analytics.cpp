/*
 * Forwards screen names and events to one borrowed client, tested for null on each call. The
 * one-name overload passes its name twice to the two-name one.
 */
#include "platform/analytics.h"

namespace platform::analytics {

namespace {
AnalyticsClient* client = nullptr;
}  // namespace

void initialise(AnalyticsClient* c) { client = c; }

void setCurrentScreen(const std::string& screenName) { setCurrentScreen(screenName, screenName); }

void setCurrentScreen(const std::string& screenName, const std::string& screenClass) {
    if (client) client->setCurrentScreen(screenName, screenClass);
}

void logEvent(const std::string& eventName) {
    if (client) client->logEvent(eventName);
}

}  // namespace platform::analytics
