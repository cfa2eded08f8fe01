#pragma once
// Collects the event log's lines for the length of a test, at game time 0.
#include <string>
#include <vector>

#include "engine/services/event_log.h"

class EventLogCapture {
public:
    EventLogCapture() {
        eng::EventLog::instance().setClock(nullptr);
        eng::EventLog::instance().setSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~EventLogCapture() { eng::EventLog::instance().setSink(nullptr); }
    EventLogCapture(const EventLogCapture&) = delete;
    EventLogCapture& operator=(const EventLogCapture&) = delete;

    std::vector<std::string> lines;
};
