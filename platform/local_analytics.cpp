#include "platform/local_analytics.h"

#include <cstdio>
#include <fstream>
#include <system_error>

#include "engine/services/event_log.h"

namespace platform {

LocalAnalytics::LocalAnalytics(std::filesystem::path dataFolder, std::string fileName, std::uintmax_t maxFileBytes)
    : file_(std::move(dataFolder) / fileName), maxFileBytes_(maxFileBytes) {}

void LocalAnalytics::setCurrentScreen(const std::string& screenName, const std::string& screenClass) {
    eng::EventLog::instance().write("analytics", "screen " + screenName);
    // The class is nearly always the screen name; only a different one is worth a word in the file.
    record(screenClass == screenName ? "screen " + screenName : "screen " + screenName + " " + screenClass);
}

void LocalAnalytics::logEvent(const std::string& eventName) {
    eng::EventLog::instance().write("analytics", "event " + eventName);
    record("event " + eventName);
}

void LocalAnalytics::record(const std::string& words) {
    std::error_code ignored;  // a folder that cannot be made shows up as a file that cannot be opened
    std::filesystem::create_directories(file_.parent_path(), ignored);
    rotateBefore(words.size() + 1);
    std::ofstream out(file_, std::ios::app);
    if (out) out << words << '\n';
    if (out) return;
    if (!warned_) {
        std::fprintf(stderr, "analytics: cannot write %s; keeping analytics in the event log only\n",
                     file_.string().c_str());
        warned_ = true;
    }
}

void LocalAnalytics::rotateBefore(std::uintmax_t lineBytes) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file_, ec);
    if (ec || size + lineBytes <= maxFileBytes_) return;
    std::filesystem::path old = file_;
    old += ".1";
    std::filesystem::rename(file_, old, ec);  // replaces the older .1; on failure the file grows on
}

}  // namespace platform
