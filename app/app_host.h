#pragma once
// What the application asks of the platform it runs on: the window (view) and the frame loop.
// The desktop window and the headless simulator each supply one.
#include <string>

namespace platform {
class AnalyticsClient;
}

class AppHost {
public:
    virtual ~AppHost() = default;
    virtual bool hasView() const = 0;
    // Creates the drawing surface under this name and installs it; the director learns its size.
    virtual void createView(const std::string& name) = 0;
    virtual void setDisplayStats(bool shown) = 0;
    // Stops or restarts running frames (the app leaves or regains the foreground).
    virtual void stopAnimation() = 0;
    virtual void startAnimation() = 0;
    // The analytics client made from the host's application handle; the host keeps it alive.
    virtual platform::AnalyticsClient* createAnalyticsClient() = 0;
    // Whether the more-apps, channel and pop-up "More" buttons are shown: only where the host has
    // somewhere to send them. A host that has puts a parent's step (a hold, or a question a small
    // child cannot answer) between the tap and leaving the game, never the tap alone.
    virtual bool showsOutboundButtons() const = 0;
};

// Drawing-surface attributes the game asks for before the window exists.
struct SurfaceAttributes {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8;
    int depthBits = 24, stencilBits = 8;
    int multisamplingCount = 0;
};
