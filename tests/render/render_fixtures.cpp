/*
 * Builds small premultiplied textures from a colour function and reads them back for the render
 * tests. Textures are filled with rows counted from the top, while pixelAt(), setPixel() and
 * paintedBox() count y from the bottom, so the row is flipped on each access. It also supplies
 * render targets, a colour comparison with tolerance and temporary folders that remove themselves.
 */
#include "render_fixtures.h"

#include <atomic>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace eng::test {

Ptr<Texture> makeTexture(int w, int h, const std::function<Color4B(int, int)>& texel) {
    auto t = Ptr<Texture>::adopt(new Texture(w, h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Color4B c = texel(x, y);
            uint8_t* p = t->pixels() + t->offset(x, y);
            // Rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100. Alpha 255 keeps the
            // value exactly and alpha 0 gives 0.
            auto pm = [&](uint8_t v) { return uint8_t((v * c.a + 127) / 255); };
            p[0] = pm(c.r), p[1] = pm(c.g), p[2] = pm(c.b), p[3] = c.a;
        }
    return t;
}

Ptr<Texture> solidTexture(int w, int h, Color4B c) {
    return makeTexture(w, h, [c](int, int) { return c; });
}

Ptr<Texture> quadrantTexture(int w, int h) {
    return makeTexture(w, h, [w, h](int x, int y) {
        // With an odd size the extra column or row goes to the right or bottom: a width of 5
        // splits into 2 and 3.
        const bool right = x >= w / 2, bottom = y >= h / 2;
        return bottom ? (right ? kYellow : kBlue) : (right ? kGreen : kRed);
    });
}

Color4B pixelAt(const Texture& t, int x, int yUp) {
    // In a texture 16 rows high, yUp 9 is stored row 6. Coordinates are not checked, so they must
    // lie inside the texture.
    const uint8_t* p = t.pixels() + t.offset(x, t.height() - 1 - yUp);
    return {p[0], p[1], p[2], p[3]};
}

void setPixel(Texture& t, int x, int yUp, Color4B c) {
    uint8_t* p = t.pixels() + t.offset(x, t.height() - 1 - yUp);
    // Stored as given, so the caller passes a colour already premultiplied.
    p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
}

PixelBox paintedBox(const Texture& t) {
    // Starts inside out, so the first painted pixel sets all four sides. The maxima are exclusive:
    // a lone pixel at 5,9 gives 5, 9, 6, 10.
    PixelBox b{t.width(), t.height(), 0, 0};
    bool any = false;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x)
            if (pixelAt(t, x, y).a != 0) {
                any = true;
                b.minX = std::min(b.minX, x), b.minY = std::min(b.minY, y);
                b.maxX = std::max(b.maxX, x + 1), b.maxY = std::max(b.maxY, y + 1);
            }
    return any ? b : PixelBox{};
}

std::string describe(Color4B c) {
    std::ostringstream s;
    s << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
    return s.str();
}

::testing::AssertionResult near(Color4B actual, Color4B expected, int tolerance) {
    // The channels widen to int, so a difference may be negative; one equal to the tolerance still
    // passes.
    const int d[4] = {actual.r - expected.r, actual.g - expected.g, actual.b - expected.b, actual.a - expected.a};
    for (int v : d)
        if (std::abs(v) > tolerance)
            return ::testing::AssertionFailure() << describe(actual) << " is not " << describe(expected) << " (±"
                                                 << tolerance << ")";
    return ::testing::AssertionSuccess();
}

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    // The process id separates test programs running at once, and the atomic counter separates
    // folders within one.
    path_ = std::filesystem::temp_directory_path() /
            ("bride-render-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The overload with an error code does not report failure by throwing, which matters in a
    // destructor.
    std::filesystem::remove_all(path_, ec);
}

std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The Ptr made here is gone when the statement ends, so the returned target must hold the texture
// itself.
RenderTarget makeTarget(int w, int h) { return RenderTarget(Ptr<Texture>::adopt(new Texture(w, h)).get()); }

}  // namespace eng::test
