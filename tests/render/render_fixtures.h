#pragma once
// Small pictures and pixel read-back shared by the render tests. Coordinates here are y up from the
// bottom-left, like the scene's; textures are built and read with rows from the top.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/render/render_target.h"
#include "engine/render/texture.h"

namespace eng::test {

// Straight colour in, premultiplied texel out.
Ptr<Texture> makeTexture(int w, int h, const std::function<Color4B(int x, int yFromTop)>& texel);
Ptr<Texture> solidTexture(int w, int h, Color4B c);
// w x h with four quadrants: top-left red, top-right green, bottom-left blue, bottom-right yellow.
Ptr<Texture> quadrantTexture(int w, int h);
inline constexpr Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kYellow{255, 255, 0, 255}, kClear{0, 0, 0, 0};

// Premultiplied pixel at (x, y up).
Color4B pixelAt(const Texture& t, int x, int yUp);
void setPixel(Texture& t, int x, int yUp, Color4B premultiplied);

// Pixels [minX, maxX) x [minY, maxY) (y up) whose alpha is not zero; all zero when none.
struct PixelBox {
    int minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool operator==(const PixelBox&) const = default;
};
PixelBox paintedBox(const Texture& t);

std::string describe(Color4B c);
// Each channel within `tolerance` of the expected one.
::testing::AssertionResult near(Color4B actual, Color4B expected, int tolerance = 0);

// A fresh folder, removed when the fixture goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The whole file, empty when it cannot be read.
std::string readBytes(const std::filesystem::path& file);

// Frame of `w` x `h` pixels for a scene drawn one design unit per pixel.
RenderTarget makeTarget(int w, int h);

}  // namespace eng::test
