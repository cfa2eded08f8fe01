#pragma once
// The event log: one line an event, "<game time with three decimals> <kind> <words>".
// Kinds: scene, music, sfx, ad, analytics, store, log, missing, app. Without a sink nothing is written.
#include <cstdio>
#include <functional>
#include <string>

namespace eng {

class EventLog {
public:
    static EventLog& instance();
    // Where lines go; nullptr turns the log off. The sink gets each full line without its newline.
    void setSink(std::function<void(const std::string& line)> sink) { sink_ = std::move(sink); }
    // Game time source, normally the director's clock.
    void setClock(std::function<double()> clock) { clock_ = std::move(clock); }
    void write(const std::string& kind, const std::string& words);
    bool enabled() const { return static_cast<bool>(sink_); }

private:
    std::function<void(const std::string&)> sink_;
    std::function<double()> clock_;
};

// A debug line of the game ("log" kind), printf-style.
void debugLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace eng
