// The frame's rows copied into a window's pixels show the colours SDL's own converter gives, in every
// format the copy knows; the bytes between rows and the formats it does not know are left alone.
#include "engine/backends/desktop/window_rows.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(WindowRows, ShowTheColoursSdlsConverterGivesAndLeaveEverythingElseAlone) {
    constexpr int kW = 71, kH = 5, kFromPitch = kW * 4 + 8, kToPitch = kW * 4 + 12;
    // Opaque pixels of every channel value, as the frame holds them.
    std::vector<uint8_t> frame(size_t(kFromPitch) * kH, 0);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            uint8_t* p = frame.data() + y * kFromPitch + x * 4;
            const int i = y * kW + x;
            p[0] = uint8_t(i * 37 + 1), p[1] = uint8_t(i * 91 + 7), p[2] = uint8_t(i * 53 + 200), p[3] = 255;
        }
    struct Format {
        uint32_t format;
        uint32_t shown;  // the bits of a pixel that the display shows
    };
    for (const Format f : {Format{SDL_PIXELFORMAT_ARGB8888, 0xFFFFFFFFu}, Format{SDL_PIXELFORMAT_XRGB8888, 0x00FFFFFFu},
                           Format{SDL_PIXELFORMAT_ABGR8888, 0xFFFFFFFFu}, Format{SDL_PIXELFORMAT_XBGR8888, 0x00FFFFFFu}})
        for (const auto& [w, left] : {std::pair{12, 0}, std::pair{12, 1}, std::pair{70, 0}, std::pair{70, 1}}) {
            // Short rows and long ones, into the window's first column and into its second, off its alignment.
            SCOPED_TRACE(std::string(SDL_GetPixelFormatName(f.format)) + ", " + std::to_string(w) + " from column " +
                         std::to_string(left));
            std::vector<uint8_t> ours(size_t(kToPitch) * kH, 0xAB), sdl(ours.size(), 0xAB);
            ASSERT_TRUE(eng::copyFrameRows(frame.data(), kFromPitch, ours.data() + 4 * left, kToPitch, w, kH, f.format));
            ASSERT_EQ(SDL_ConvertPixels(w, kH, SDL_PIXELFORMAT_RGBA32, frame.data(), kFromPitch, f.format,
                                        sdl.data() + 4 * left, kToPitch),
                      0);
            for (int y = 0; y < kH; ++y)
                for (int i = 0; i < kToPitch; i += 4) {
                    uint32_t a, b;
                    std::memcpy(&a, ours.data() + y * kToPitch + i, 4);
                    std::memcpy(&b, sdl.data() + y * kToPitch + i, 4);
                    const bool shown = i >= 4 * left && i < 4 * (left + w);
                    ASSERT_EQ(a & (shown ? f.shown : ~0u), b & (shown ? f.shown : ~0u)) << "row " << y << " byte " << i;
                }
        }
    std::vector<uint8_t> untouched(size_t(kToPitch) * kH, 0xAB);
    EXPECT_FALSE(eng::copyFrameRows(frame.data(), kFromPitch, untouched.data(), kToPitch, kW, kH, SDL_PIXELFORMAT_RGB565));
    EXPECT_EQ(untouched, std::vector<uint8_t>(untouched.size(), 0xAB));
}

}  // namespace
