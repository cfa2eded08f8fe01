// Round and pill buttons of the title, loading, level and settings screens.
#include "tools/kit/color.h"
#include "tools/pictures/groups.h"
#include "tools/pictures/icons.h"
#include "tools/pictures/style.h"

namespace art {

using kit::hex;

void buttons(kit::AssetWriter& out) {
    const kit::Rgba magenta = hex(0xe8398f), green = hex(0x3cc04a), orange = hex(0xff9a1f);
    const kit::Rgba violet = hex(0x9a5ae0), sky = hex(0x3aa8ee), coral = hex(0xff6a5a);

    pill_button(out, 230, 100, green, "PLAY").save(out, "play_g.png");
    pill_button(out, 210, 96, orange, "MORE").save(out, "button_1.png");
    round_button(200, magenta, play_icon).save(out, "play.png");
    round_button(112, orange, apps_icon).save(out, "moreapp.png");
    square_button(220, hex(0xf0304a), video_icon).save(out, "Common_Channel_Button.png");

    round_button(100, sky, [](cairo_t* c, double x, double y, double s) { speaker_icon(c, x, y, s, false); }).save(out, "sound.png");
    round_button(100, hex(0x8c8fa8), [](cairo_t* c, double x, double y, double s) { speaker_icon(c, x, y, s, true); }).save(out, "mute.png");
    round_button(100, violet, [](cairo_t* c, double x, double y, double s) { music_icon(c, x, y, s, false); }).save(out, "musicon.png");
    round_button(100, hex(0x8c8fa8), [](cairo_t* c, double x, double y, double s) { music_icon(c, x, y, s, true); }).save(out, "musicoff.png");

    round_button(110, coral, house_icon).save(out, "home.png");
    round_button(120, magenta, [](cairo_t* c, double x, double y, double s) { arrow_icon(c, x, y, s, false); }).save(out, "L_prev.png");
    round_button(120, magenta, [](cairo_t* c, double x, double y, double s) { arrow_icon(c, x, y, s, true); }).save(out, "L_next.png");
    round_button(104, hex(0x20a8a0), gear_icon).save(out, "Setting.png");
    round_button(100, orange, stages_icon).save(out, "Level.png");
}

}  // namespace art
