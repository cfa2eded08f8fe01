#pragma once
// The application's platform in the simulator: the headless runner's view and frame loop.
#include "app/app_host.h"
#include "engine/backends/headless/headless_runner.h"

class SimHost : public AppHost {
public:
    explicit SimHost(eng::HeadlessRunner& runner) : runner_(runner) {}
    bool hasView() const override { return runner_.hasView(); }
    void createView(const std::string& /*name*/) override { runner_.createView(); }
    void setDisplayStats(bool /*shown*/) override {}
    void stopAnimation() override { runner_.stopAnimation(); }
    void startAnimation() override { runner_.startAnimation(); }

private:
    eng::HeadlessRunner& runner_;
};
