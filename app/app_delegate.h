#pragma once
// The one application object: the launch sequence, leaving and regaining the foreground, and the
// per-second banner check that every stage runs.
#include "app/app_host.h"

namespace eng {
class Node;
}

class AppDelegate {
public:
    explicit AppDelegate(AppHost& host) : host_(host) {}

    // Asked for before the window is created.
    static SurfaceAttributes initGLContextAttrs() { return {}; }

    // Configures the view, design size, metrics, music and analytics, then runs the first screen.
    bool applicationDidFinishLaunching();
    // Stops the frame loop and pauses music and effects; coming back resumes all three.
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

    // The banner check: restarts the background music if it stopped, and once the ad host reports a
    // banner, squeezes `node` up from the bottom edge so the top strip stays free for it.
    static void GetBannerHeight(eng::Node* node);

private:
    AppHost& host_;
};

// The entry point a host calls once it has loaded the game. Keeps exactly one application object:
// a second call replaces the first.
AppDelegate& applicationEntryPoint(AppHost& host);
