/*
 * Stands in for a real ad service: each call is logged by method name and arguments, and then
 * answered from the options or with plain success. Class names and signatures are ignored, so a
 * mistake in them does not show up here.
 */
#include "platform/desktop_ad_host.h"

#include "engine/services/event_log.h"

namespace platform {

namespace {
// The arguments 20, 10, 48, 64 to showIconAd give "showIconAd 20 10 48 64".
void logCall(const std::string& method, std::span<const int> args) {
    std::string words = method;
    for (int a : args) {
        words += ' ';
        words += std::to_string(a);
    }
    eng::EventLog::instance().write("ad", words);
}
}  // namespace

bool DesktopAdHost::callVoid(const std::string&, const std::string& method, const std::string&,
                             std::span<const int> args) {
    logCall(method, args);
    return true;
}

std::optional<std::string> DesktopAdHost::callString(const std::string&, const std::string& method,
                                                     const std::string&) {
    // Logged before the name is matched, so unanswered queries appear too.
    logCall(method, {});
    if (method == "isIconLoaded") return options_.iconAdLoaded ? "YES" : "NO";
    if (method == "bannerHeight") return std::to_string(options_.bannerHeightPx);
    return std::nullopt;
}

}  // namespace platform
