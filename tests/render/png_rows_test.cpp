// Decoding a PNG a band of rows at a time: the pixels, and the failures, of decoding it whole.
#include "engine/render/png_rows.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <cstdlib>

#include <cstring>
#include <string>
#include <vector>

#include "engine/render/png_reader.h"
#include "engine/render/png_writer.h"
#include "render_fixtures.h"

using namespace eng;
using namespace eng::test;

namespace {

// Busy straight-alpha pixels (every channel varies, with runs that favour each row filter, and noise).
std::vector<uint8_t> busyPixels(int w, int h, int channels, bool allNoise = false) {
    // One byte per channel, top row first, rows packed without padding, so 37 x 29 RGBA takes 4292
    // bytes.
    std::vector<uint8_t> p(size_t(w) * h * channels);
    uint32_t noise = 7;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < channels; ++c) {
                // The noise steps on for each byte, even on rows that don't use it, from a fixed
                // seed, so the same arguments give the same picture on each run. Pixels take the
                // top byte because the low bits of such a generator repeat after short periods.
                noise = noise * 1664525u + 1013904223u;
                p[(size_t(y) * w + x) * channels + c] = uint8_t(allNoise      ? noise >> 24
                                                                : y % 4 == 0 ? x * 7 + c * 50
                                                                : y % 4 == 1 ? (x * y + c * 13) % 251
                                                                : y % 4 == 2 ? 200 - c * 40
                                                                             : noise >> 24);
            }
    return p;
}

// A PNG of the pixels as libpng writes it, in `format` (PNG_FORMAT_RGB, PNG_FORMAT_RGBA, ...).
std::string encoded(int w, int h, png_uint_32 format, int channels, bool sixteenBit = false) {
    // libpng needs the structure zeroed, with its version set, before any other use.
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(w), image.height = png_uint_32(h), image.format = format;
    // A 16-bit channel takes two bytes, so twice the channels are asked for and libpng reads them
    // in pairs.
    std::vector<uint8_t> pixels = busyPixels(w, h, channels * (sixteenBit ? 2 : 1));
    png_alloc_size_t size = 0;
    // This call only measures. The next one writes into a buffer of that size and sets size to the
    // bytes really written.
    EXPECT_TRUE(png_image_write_get_memory_size(image, size, 0, pixels.data(), 0, nullptr));
    std::string bytes(size, '\0');
    EXPECT_TRUE(png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr));
    bytes.resize(size);
    return bytes;
}

// A PNG put together here: row y filtered with filter type y % 5 (none, sub, up, average, Paeth), the
// data deflated in one stream and cut into IDAT chunks of `chunk` bytes; of busy pixels or noise.
// The stream may lose its check sum, or end with a wrong one.
enum class Stream { Whole, CheckSumCut, CheckSumWrong };
std::string handMade(int w, int h, int channels, size_t chunk, bool allNoise = false, Stream stream = Stream::Whole) {
    const std::vector<uint8_t> p = busyPixels(w, h, channels, allNoise);
    const size_t stride = size_t(w) * channels;
    std::vector<uint8_t> filtered;
    // Neighbours left of the row or above the picture count as 0, as PNG filtering requires. They
    // are read from the unfiltered pixels, which the decoder will have rebuilt by then.
    auto at = [&](int x, int y) -> int { return x < 0 || y < 0 ? 0 : p[size_t(y) * stride + size_t(x)]; };
    for (int y = 0; y < h; ++y) {
        const int type = y % 5;
        filtered.push_back(uint8_t(type));
        for (int i = 0; i < int(stride); ++i) {
            // Filters work on bytes, not pixels: a is the same channel one pixel to the left, b
            // the byte above, c the one above a.
            const int a = at(i - channels, y), b = at(i, y - 1), c = at(i - channels, y - 1);
            const int q = a + b - c, pa = std::abs(q - a), pb = std::abs(q - b), pc = std::abs(q - c);
            // Paeth picks whichever of a, b and c lies nearest a + b - c, with ties going to a,
            // then b. For a = 50, b = 60, c = 40 the estimate is 70, the distances are 20, 10 and
            // 30, and b is taken.
            const int predictor[] = {0, a, b, (a + b) / 2, pa <= pb && pa <= pc ? a : pb <= pc ? b : c};
            // The difference wraps modulo 256: a byte of 3 predicted as 10 is stored as 249, and
            // 249 + 10 wraps back to 3.
            filtered.push_back(uint8_t(at(i, y) - predictor[type]));
        }
    }
    // compress2 takes the room available in size and leaves the length used there, hence the
    // resize after it.
    uLongf size = compressBound(uLong(filtered.size()));
    std::string deflated(size, '\0');
    EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(deflated.data()), &size, filtered.data(), uLong(filtered.size()), 9), Z_OK);
    deflated.resize(size);
    // A zlib stream ends in a four-byte Adler-32. It is changed before the chunks are made, so
    // each chunk's own CRC still matches and only the stream is at fault.
    if (stream == Stream::CheckSumCut) deflated.resize(size - 4);
    if (stream == Stream::CheckSumWrong) deflated.back() = char(deflated.back() ^ 0x10);
    std::string file("\x89PNG\r\n\x1a\n", 8);
    auto put32 = [](std::string& s, uint32_t v) {
        for (int sh = 24; sh >= 0; sh -= 8) s.push_back(char((v >> sh) & 0xFF));
    };
    auto addChunk = [&](const char* type, const std::string& data) {
        // The CRC covers the type and the data, while the length counts the data alone.
        std::string body = std::string(type, 4) + data;
        put32(file, uint32_t(data.size()));
        file += body;
        put32(file, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
    };
    std::string header;
    put32(header, uint32_t(w));
    put32(header, uint32_t(h));
    // Eight bits a channel, colour type 6 (RGBA) or 2 (RGB), then compression, filter and
    // interlace methods, all 0. With the two sizes that makes the 13 bytes of an IHDR.
    header += std::string{char(8), char(channels == 4 ? 6 : 2), 0, 0, 0};
    addChunk("IHDR", header);
    for (size_t k = 0; k < deflated.size(); k += chunk) addChunk("IDAT", deflated.substr(k, chunk));
    addChunk("IEND", "");
    return file;
}

}  // namespace

TEST(PngRows, AnyBandOfRowsGivesWhatDecodingWholeGives) {
    const std::string rgba = encoded(37, 29, PNG_FORMAT_RGBA, 4), rgb = encoded(41, 23, PNG_FORMAT_RGB, 3);
    std::string badCrc = rgba, truncated = rgba.substr(0, rgba.size() / 2), extra = rgb;
    badCrc[badCrc.size() / 2] ^= 0x20;  // inside the picture data
    // The closing IEND chunk is 12 bytes long: length, type, no data, CRC.
    extra.insert(extra.size() - 12, "junk");  // bytes between the data and the end
    const std::string ours = encodePng(*makeTexture(33, 31, [](int x, int y) {
        return Color4B{uint8_t(x * 8), uint8_t(y * 8), uint8_t(x * y), uint8_t(x < 4 ? 0 : 40 + y * 6)};
    }));
    struct Case {
        const char* what;
        std::string bytes;
        bool inBands;  // decoded here, rather than handed to decodePng whole from the start
    };
    const Case cases[] = {
        {"RGBA", rgba, true},
        {"RGB", rgb, true},
        {"as the game writes them", ours, true},
        {"RGBA, every filter, data in small chunks", handMade(61, 40, 4, 97), true},
        {"RGB, every filter, data in one chunk", handMade(29, 16, 3, 1 << 20), true},
        {"noise, every filter", handMade(64, 40, 4, 4096, true), true},
        {"its data's check sum cut off", handMade(23, 21, 4, 97, false, Stream::CheckSumCut), true},
        {"its data's check sum wrong", handMade(23, 21, 3, 97, false, Stream::CheckSumWrong), true},
        {"grey, decoded whole", encoded(19, 17, PNG_FORMAT_GRAY, 1), false},
        {"16-bit, decoded whole", encoded(19, 17, PNG_FORMAT_LINEAR_RGB_ALPHA, 4, true), false},
        {"a damaged CRC", badCrc, false},
        {"cut short", truncated, false},
        {"bytes after the data", extra, false},
        {"not a PNG", "GIF89a, not a picture", false},
    };
    for (const Case& c : cases)
        for (const int band : {1, 5, 1000}) {
            SCOPED_TRACE(std::string(c.what) + ", bands of " + std::to_string(band));
            std::string wholeError, bandsError;
            const Ptr<Texture> whole = decodePng(c.bytes, wholeError);
            PngRows rows(c.bytes);
            // Starts at 1 because the call that returns true ends the loop uncounted.
            int calls = 1;
            while (!rows.decode(band)) ++calls;
            const Ptr<Texture> inBands = rows.finish(bandsError);
            // Compared for pictures that decode as well as for those that fail.
            EXPECT_EQ(bandsError, wholeError);
            // Stops the test on a mismatch, since the checks below dereference both pictures.
            ASSERT_EQ(bool(inBands), bool(whole));
            if (!c.inBands) {
                EXPECT_EQ(calls, 1) << "handed over whole";
            }
            if (!whole) continue;
            if (c.inBands && band == 1) {
                EXPECT_GE(calls, whole->height()) << "a row a call";
            }
            ASSERT_EQ(inBands->width(), whole->width());
            ASSERT_EQ(inBands->height(), whole->height());
            // Four bytes a pixel whatever the file's channels. The sizes were asserted equal
            // first, so the comparison stays inside both buffers.
            EXPECT_EQ(std::memcmp(inBands->pixels(), whole->pixels(), size_t(whole->width()) * whole->height() * 4), 0);
        }
}
