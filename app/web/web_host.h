#pragma once
// The application's platform in a web page: the runner's view (the canvas's backing store) and its
// frame loop, which the page's animation frames drive.
#include <filesystem>

#include "app/app_host.h"
#include "engine/backends/headless/headless_runner.h"
#include "platform/local_analytics.h"

class WebHost : public AppHost {
public:
    // Analytics lines go to a file in the data folder: nothing leaves the page.
    WebHost(eng::HeadlessRunner& runner, const std::filesystem::path& dataFolder)
        : runner_(runner), analytics_(dataFolder) {}
    bool hasView() const override { return runner_.hasView(); }
    void createView(const std::string& /*name*/) override { runner_.createView(); }
    void setDisplayStats(bool /*shown*/) override {}
    void stopAnimation() override { runner_.stopAnimation(); }
    void startAnimation() override { runner_.startAnimation(); }
    platform::AnalyticsClient* createAnalyticsClient() override { return &analytics_; }

private:
    eng::HeadlessRunner& runner_;
    platform::LocalAnalytics analytics_;
};
