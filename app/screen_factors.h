#pragma once
// Layout factors that stretch design numbers to the window the engine reports when a scene is
// built. Under the fixed portrait design size all three are 1.
#include "engine/math/vec2.h"

struct ScreenFactors {
    float sx = 1;  // W / 768 on a portrait window, else W / 1024
    float sy = 1;  // H / 768 on a landscape window, else H / 1024
    float m = 1;   // (sx + sy) / 2

    static ScreenFactors forWindow(eng::Size win) {
        ScreenFactors f;
        f.sx = win.width < win.height ? win.width / 768 : win.width / 1024;
        f.sy = win.width > win.height ? win.height / 768 : win.height / 1024;
        f.m = (f.sx + f.sy) / 2;
        return f;
    }
    // The factors for the window of the running director.
    static ScreenFactors current();
};
