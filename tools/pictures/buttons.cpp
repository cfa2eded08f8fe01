// Round and pill buttons of the title, loading, level and settings screens.
#include "tools/kit/color.h"
#include "tools/pictures/groups.h"
#include "tools/pictures/icons.h"
#include "tools/pictures/style.h"

namespace art {

using kit::hex;

// Draws the menu and settings buttons one statement at a time: a style helper builds a pill, round
// or square picture from a size, a colour and a caption or icon, and that picture is saved at once
// under its file name. No statement depends on another, so their order is free. The colours named
// at the top are those shared or easily told apart; the rest are given in place.
void buttons(kit::AssetWriter& out) {
    const kit::Rgba magenta = hex(0xe8398f), green = hex(0x3cc04a), orange = hex(0xff9a1f);
    const kit::Rgba violet = hex(0x9a5ae0), sky = hex(0x3aa8ee), coral = hex(0xff6a5a);

    pillButton(out, 230, 100, green, "PLAY").save(out, "play_g.png");
    pillButton(out, 210, 96, orange, "MORE").save(out, "button_1.png");
    roundButton(200, magenta, playIcon).save(out, "play.png");
    roundButton(112, orange, appsIcon).save(out, "moreapp.png");
    squareButton(220, hex(0xf0304a), videoIcon).save(out, "Common_Channel_Button.png");

    // The lambda fixes the icon's extra flag, which the button's four-argument callback has no
    // room for. Both states use size 100, so on and off match.
    roundButton(100, sky, [](cairo_t* c, double x, double y, double s) { speakerIcon(c, x, y, s, false); }).save(out, "sound.png");
    roundButton(100, hex(0x8c8fa8), [](cairo_t* c, double x, double y, double s) { speakerIcon(c, x, y, s, true); }).save(out, "mute.png");
    roundButton(100, violet, [](cairo_t* c, double x, double y, double s) { musicIcon(c, x, y, s, false); }).save(out, "musicon.png");
    roundButton(100, hex(0x8c8fa8), [](cairo_t* c, double x, double y, double s) { musicIcon(c, x, y, s, true); }).save(out, "musicoff.png");

    roundButton(110, coral, houseIcon).save(out, "home.png");
    roundButton(120, magenta, [](cairo_t* c, double x, double y, double s) { arrowIcon(c, x, y, s, false); }).save(out, "L_prev.png");
    roundButton(120, magenta, [](cairo_t* c, double x, double y, double s) { arrowIcon(c, x, y, s, true); }).save(out, "L_next.png");
    roundButton(104, hex(0x20a8a0), gearIcon).save(out, "Setting.png");
    roundButton(100, orange, stagesIcon).save(out, "Level.png");
}

}  // namespace art
