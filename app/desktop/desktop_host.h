#pragma once
// The application's platform in the desktop game: the window is the view, and the frame loop runs
// while the window is on screen.
#include <filesystem>

#include "app/app_host.h"
#include "platform/local_analytics.h"

class DesktopHost : public AppHost {
public:
    explicit DesktopHost(const std::filesystem::path& dataFolder) : analytics_(dataFolder) {}
    // The window exists before the game launches.
    bool hasView() const override { return true; }
    void createView(const std::string& /*name*/) override {}
    void setDisplayStats(bool /*shown*/) override {}
    void stopAnimation() override { animating_ = false; }
    void startAnimation() override { animating_ = true; }
    platform::AnalyticsClient* createAnalyticsClient() override { return &analytics_; }
    // The desktop has no store page or channel to open.
    bool showsOutboundButtons() const override { return false; }
    bool isAnimating() const { return animating_; }

private:
    platform::LocalAnalytics analytics_;
    bool animating_ = true;
};
