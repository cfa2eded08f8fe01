#pragma once
// The application's platform in the simulator: the headless runner's view and frame loop.
#include <filesystem>

#include "app/app_host.h"
#include "engine/backends/headless/headless_runner.h"
#include "platform/local_analytics.h"

class SimHost : public AppHost {
public:
    // Analytics lines also go to a file in the data folder.
    // `outboundButtons`: the simulator shows them, so that what they do stays testable; the web page,
    // which has nowhere to send them, does not.
    SimHost(eng::HeadlessRunner& runner, const std::filesystem::path& dataFolder, bool outboundButtons = true)
        : runner_(runner), analytics_(dataFolder), outboundButtons_(outboundButtons) {}
    bool hasView() const override { return runner_.hasView(); }
    void createView(const std::string& /*name*/) override { runner_.createView(); }
    void setDisplayStats(bool /*shown*/) override {}
    void stopAnimation() override { runner_.stopAnimation(); }
    void startAnimation() override { runner_.startAnimation(); }
    platform::AnalyticsClient* createAnalyticsClient() override { return &analytics_; }
    bool showsOutboundButtons() const override { return outboundButtons_; }

private:
    eng::HeadlessRunner& runner_;
    platform::LocalAnalytics analytics_;
    bool outboundButtons_;
};
