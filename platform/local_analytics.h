#pragma once
// An analytics client that keeps everything on this machine: each screen and event becomes one line
// of a file in the data folder ("screen NAME", "event NAME") and an `analytics` line of the event log.
// Nothing is sent anywhere. A file that cannot be written costs one warning on stderr, then the
// lines go only to the event log. The file keeps about the last megabyte: when a line would take it
// past kMaxFileBytes it becomes FILE.1 (replacing an older one) and a new file begins.
#include <cstdint>
#include <filesystem>

#include "platform/analytics.h"

namespace platform {

class LocalAnalytics final : public AnalyticsClient {
public:
    // The file is created (with its folder) on the first line written.
    static constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;
    explicit LocalAnalytics(std::filesystem::path dataFolder, std::string fileName = "analytics.log",
                            std::uintmax_t maxFileBytes = kMaxFileBytes);

    void setCurrentScreen(const std::string& screenName, const std::string& screenClass) override;
    void logEvent(const std::string& eventName) override;

    const std::filesystem::path& filePath() const { return file_; }

private:
    void record(const std::string& words);

    void rotateBefore(std::uintmax_t lineBytes);

    std::filesystem::path file_;
    std::uintmax_t maxFileBytes_;
    bool warned_ = false;
};

}  // namespace platform
