#pragma once
// The ad host of the desktop build and the simulator: no ads, fixed answers from the command line,
// and one `ad` line in the event log for every call ("ad showRectangleBanner 1").
#include "platform/ad_host.h"

namespace platform {

class DesktopAdHost final : public AdHost {
public:
    struct Options {
        bool iconAdLoaded = false;  // answers "YES" to isIconLoaded, else "NO"
        int bannerHeightPx = 0;     // the answer to bannerHeight
    };

    explicit DesktopAdHost(Options options) : options_(options) {}

    // Every void method exists; the call is logged.
    bool callVoid(const std::string& cls, const std::string& method, const std::string& signature,
                  std::span<const int> args) override;
    // Answers isIconLoaded and bannerHeight; any other query is missing. Every query is logged.
    std::optional<std::string> callString(const std::string& cls, const std::string& method,
                                          const std::string& signature) override;

private:
    Options options_;
};

}  // namespace platform
