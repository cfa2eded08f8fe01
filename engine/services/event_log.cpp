/*
 * Builds each event as a single line and hands it to the installed sink; debugLog formats its text
 * first and then takes the same path through write.
 */
#include "engine/services/event_log.h"

#include <cstdarg>
#include <vector>

namespace eng {

EventLog& EventLog::instance() {
    static EventLog log;
    return log;
}

void EventLog::write(const std::string& kind, const std::string& words) {
    if (!sink_) return;
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%.3f", clock_ ? clock_() : 0.0);
    std::string line = stamp;
    line += ' ';
    line += kind;
    if (!words.empty()) {
        line += ' ';
        line += words;
    }
    sink_(line);
}

void debugLog(const char* format, ...) {
    if (!EventLog::instance().enabled()) return;
    va_list args;
    va_start(args, format);
    va_list copy;
    // Measuring with vsnprintf uses up the list it is given, so it runs on a copy and `args` stays
    // fresh for the real formatting.
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::vector<char> buf(static_cast<size_t>(n > 0 ? n : 0) + 1);
    std::vsnprintf(buf.data(), buf.size(), format, args);
    va_end(args);
    EventLog::instance().write("log", buf.data());
}

}  // namespace eng
