/*
 * Pins which SDL key codes the desktop game reacts to: three mean back, two belong to the window,
 * and ordinary keys such as letters, Return and the arrows map to None.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/backends/desktop/sdl_input.h"

using eng::DesktopKey;
using eng::desktopKeyFor;

TEST(DesktopKeys, OnlyTheBackKeysReachTheGame) {
    for (int k : {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_AC_BACK}) EXPECT_EQ(desktopKeyFor(k), DesktopKey::Back) << k;
    EXPECT_EQ(desktopKeyFor(SDLK_F11), DesktopKey::ToggleFullscreen);
    EXPECT_EQ(desktopKeyFor(SDLK_F12), DesktopKey::SavePicture);
    for (int k : {int(SDLK_q), int(SDLK_a), int(SDLK_RETURN), int(SDLK_SPACE), int(SDLK_MENU), int(SDLK_F10),
                  int(SDLK_DELETE), int(SDLK_LEFT)})
        EXPECT_EQ(desktopKeyFor(k), DesktopKey::None) << k;
}
