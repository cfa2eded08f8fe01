// Pictures from PNG files: decoding, the cache, and what a bad file gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/director/director.h"
#include "engine/render/png_reader.h"
#include "engine/render/png_writer.h"
#include "engine/render/texture_cache.h"
#include "engine/services/event_log.h"
#include "engine/services/file_lookup.h"
#include "render_fixtures.h"

using namespace eng;
using namespace eng::test;

namespace {

// Points the file lookup at a private temporary folder and collects event log lines in log_. The
// lookup, log, cache and director are shared by the whole process, so TearDown has to undo what
// SetUp changed, or one test's pictures and paths would reach the next.
class PngTextures : public ::testing::Test {
protected:
    void SetUp() override {
        savedPaths_ = FileLookup::instance().getSearchPaths();
        // The temporary folder becomes the only search path, so a bare name such as "round.png"
        // can only resolve to a file the test wrote.
        FileLookup::instance().setSearchPaths({folder_.path().string()});
        EventLog::instance().setSink([this](const std::string& line) { log_.push_back(line); });
        TextureCache::instance().clear();
    }
    void TearDown() override {
        TextureCache::instance().clear();
        // The sink captures this fixture, so it has to be removed before the fixture is destroyed.
        EventLog::instance().setSink(nullptr);
        FileLookup::instance().setSearchPaths(savedPaths_);
        Director::reset();
    }
    std::string pathOf(const std::string& name) const { return (folder_.path() / name).string(); }
    void writeBytes(const std::string& name, const std::string& bytes) const {
        // The stream is a temporary, closed at the end of the statement, so the bytes are in the
        // file when the method returns.
        std::ofstream(pathOf(name), std::ios::binary) << bytes;
    }
    std::string bytesOf(const std::string& name) const { return readBytes(folder_.path() / name); }

    TempFolder folder_;
    std::vector<std::string> savedPaths_;
    std::vector<std::string> log_;
};

// Straight colours over a range of alphas, including fully transparent and opaque.
Ptr<Texture> sample() {
    return makeTexture(7, 5, [](int x, int y) {
        // One alpha per column: the width of 7 passed above has to match this array's length.
        const uint8_t alphas[] = {0, 1, 37, 128, 200, 254, 255};
        return Color4B{uint8_t(x * 40), uint8_t(y * 60), uint8_t(255 - x * 30), alphas[x]};
    });
}

bool samePixels(const Texture& a, const Texture& b) {
    // Sizes are compared first because std::equal takes its length from a alone and would read
    // past a smaller b.
    if (a.width() != b.width() || a.height() != b.height()) return false;
    return std::equal(a.pixels(), a.pixels() + size_t(a.width()) * a.height() * 4, b.pixels());
}

}  // namespace

// Writing has to turn premultiplied texels into straight ones and loading has to turn them back.
// Exact equality, down to alpha 1, shows that the two roundings cancel out.
TEST_F(PngTextures, WrittenPictureLoadsBackWithTheSamePremultipliedPixels) {
    Ptr<Texture> original = sample();
    ASSERT_TRUE(writePng(*original, pathOf("round.png")));
    Texture* loaded = TextureCache::instance().get("round.png");
    EXPECT_FALSE(loaded->isPlaceholder());
    EXPECT_EQ(loaded->name(), "round.png");
    EXPECT_TRUE(samePixels(*original, *loaded));
    EXPECT_TRUE(log_.empty());
}

TEST_F(PngTextures, FileHoldsStraightAlpha) {
    Ptr<Texture> t = makeTexture(1, 1, [](int, int) { return Color4B{200, 100, 50, 128}; });
    ASSERT_TRUE(writePng(*t, pathOf("straight.png")));
    std::string error;
    Ptr<Texture> back = decodePng(bytesOf("straight.png"), error);
    ASSERT_TRUE(back) << error;
    // 200 at alpha 128 becomes (200 * 128 + 127) / 255 = 100. Had the file held the premultiplied
    // 100, loading would multiply it once more and give about 50.
    EXPECT_TRUE(near(pixelAt(*back, 0, 0), {100, 50, 25, 128}, 1));  // premultiplied again on load
}

TEST_F(PngTextures, CacheSharesOnePicturePerName) {
    ASSERT_TRUE(writePng(*sample(), pathOf("shared.png")));
    EXPECT_EQ(TextureCache::instance().get("shared.png"), TextureCache::instance().get("shared.png"));
}

// Each name is asked for twice: both calls must give the same placeholder, and together they may
// add only one log line and one line on stderr.
TEST_F(PngTextures, UnusableFileGivesThePlaceholderAndOneMissingLine) {
    ASSERT_TRUE(writePng(*sample(), pathOf("good.png")));
    const std::string good = bytesOf("good.png");
    writeBytes("truncated.png", good.substr(0, good.size() / 2));
    std::string garbled = good;
    // Starting at byte 16 leaves the signature and the first chunk's length and type intact, so
    // the file still begins like a PNG and the damage is met further in.
    for (size_t i = 16; i < garbled.size(); i += 3) garbled[i] = char(garbled[i] ^ 0x5A);
    writeBytes("garbled.png", garbled);
    writeBytes("text.png", "not a picture at all\n");
    writeBytes("empty.png", "");

    for (const char* name : {"truncated.png", "garbled.png", "text.png", "empty.png", "absent.png"}) {
        // The sink keeps appending across names, so the log is emptied for the count below to
        // cover this name only.
        log_.clear();
        ::testing::internal::CaptureStderr();
        Texture* t = TextureCache::instance().get(name);
        Texture* again = TextureCache::instance().get(name);
        const std::string err = ::testing::internal::GetCapturedStderr();
        ASSERT_NE(t, nullptr) << name;
        EXPECT_TRUE(t->isPlaceholder()) << name;
        EXPECT_EQ(t->width(), TextureCache::kPlaceholderSize) << name;
        EXPECT_EQ(t->height(), TextureCache::kPlaceholderSize) << name;
        EXPECT_EQ(again, t) << name;
        ASSERT_EQ(log_.size(), 1u) << name;
        EXPECT_EQ(log_[0], std::string("0.000 missing ") + name);
        EXPECT_NE(err.find(name), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
}

TEST_F(PngTextures, PlaceholderIsAVisibleChecker) {
    ::testing::internal::CaptureStderr();
    const Texture& t = *TextureCache::instance().get("nowhere.png");
    ::testing::internal::GetCapturedStderr();
    // Two pixels of the bottom row, half a picture apart less one, must fall on different squares.
    // Which of them is magenta is left open.
    const Color4B a = pixelAt(t, 0, 0), b = pixelAt(t, TextureCache::kPlaceholderSize / 2 - 1, 0);
    EXPECT_EQ(a.a, 255);
    EXPECT_EQ(b.a, 255);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a == (Color4B{255, 0, 255, 255}) || b == (Color4B{255, 0, 255, 255}));
}

// The parent folders do not exist. The failure has to come back as false, with the file named on
// stderr.
TEST_F(PngTextures, WritingToAnImpossiblePathFailsWithAMessage) {
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(writePng(*sample(), pathOf("no/such/folder/x.png")));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("x.png"), std::string::npos);
}

namespace {

// The CRC-32 that PNG chunks carry, worked out bit by bit. The term 0u - (crc & 1u) is all ones
// when the low bit is set and zero otherwise, so the polynomial is applied without a branch.
uint32_t crc32Of(const std::string& bytes) {
    uint32_t crc = 0xffffffffu;
    for (unsigned char b : bytes) {
        crc ^= b;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// PNG stores integers with the highest byte first: 16384, or 0x4000, is written as 00 00 40 00.
// The four bytes must already exist, as nothing is appended.
void putBigEndian(std::string& bytes, size_t at, uint32_t v) {
    for (int k = 0; k < 4; ++k) bytes[at + size_t(k)] = char(v >> (24 - 8 * k));
}

// A good one-pixel file whose header then claims another size, its checksum made right again:
// the rows it declares are simply not in it.
std::string claimingSize(std::string png, uint32_t width, uint32_t height) {
    // The signature takes 8 bytes and the chunk's length and type 4 each, so width is at 16,
    // height at 20 and the checksum at 29, after five more header bytes. Both sizes must be in
    // place before the checksum is computed.
    putBigEndian(png, 16, width);
    putBigEndian(png, 20, height);
    putBigEndian(png, 29, crc32Of(png.substr(12, 17)));  // over "IHDR" and its 13 bytes
    return png;
}

// Here reason is text the error message must contain, next to the size written as "16384x16384".
struct ClaimedSize {
    uint32_t width, height;
    const char* reason;
};

}  // namespace

// The checksum is valid in every case, so a refusal has to come from the size or the missing rows.
// Both the size and the reason are looked for in the message, which tells the two kinds of refusal
// apart.
TEST_F(PngTextures, FileClaimingAHugePictureIsRefusedFromItsHeader) {
    ASSERT_TRUE(writePng(*makeTexture(1, 1, [](int, int) { return Color4B{1, 2, 3, 255}; }), pathOf("one.png")));
    const std::string one = bytesOf("one.png");
    ASSERT_LT(one.size(), 100u);
    // 5000 x 5000 is 25,000,000 pixels and must be refused, while 4096 x 4096, 16,777,216 pixels,
    // must pass the size check and fail only for lack of data.
    for (const ClaimedSize c : {ClaimedSize{16384, 16384, "out of range"},  // 1 GiB of texture
                                ClaimedSize{9000, 1, "out of range"}, ClaimedSize{1, 9000, "out of range"},
                                ClaimedSize{5000, 5000, "out of range"},  // sides fit, the total does not
                                ClaimedSize{4096, 4096, "too short"}}) {   // fits, but the data is missing
        const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
        std::string error;
        EXPECT_EQ(decodePng(claimingSize(one, c.width, c.height), error), nullptr) << size;
        EXPECT_NE(error.find(size), std::string::npos) << size << ": " << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << size << ": " << error;
    }
    // The header rewriting itself keeps a file libpng accepts.
    std::string error;
    EXPECT_NE(decodePng(claimingSize(one, 1, 1), error), nullptr) << error;
}

namespace {

// The two ways of decoding ahead: everything on the background thread, and the next screen's
// pictures in slices on this thread (one slice with room for all of them).
struct AheadWay {
    const char* name;
    void (*decodeAhead)(const std::vector<std::string>& names);
};
// The slices come first: the background thread, once started, stays for the run and would take
// its share of the queue.
const AheadWay kAheadWays[] = {
    {"slices",
     [](const std::vector<std::string>& names) {
         TextureCache::instance().preloadNext(names);
         while (!TextureCache::instance().preloadDone()) TextureCache::instance().decodeSlice(1e9);
     }},
    {"background thread",
     [](const std::vector<std::string>& names) {
         TextureCache::instance().preload(names);
         while (!TextureCache::instance().preloadDone()) std::this_thread::yield();
     }},
};

}  // namespace

// Preloading decodes ahead of need but reports nothing: a bad or missing picture is logged once,
// when it is first asked for, exactly as without preloading, and one never asked for not at all.
TEST_F(PngTextures, PreloadedPicturesComeOutAsLoadedOnesAndBadOnesAreReportedOnlyWhenAskedFor) {
    for (const AheadWay& way : kAheadWays) {
        SCOPED_TRACE(way.name);
        TextureCache::instance().clear();
        log_.clear();
        Ptr<Texture> picture = sample();
        ASSERT_TRUE(writePng(*picture, pathOf("first.png")));
        ASSERT_TRUE(writePng(*quadrantTexture(6, 4), pathOf("second.png")));
        writeBytes("broken.png", "not a picture at all\n");
        writeBytes("unused_broken.png", "neither is this\n");
        ::testing::internal::CaptureStderr();
        const long takenBefore = TextureCache::instance().takenPreloaded();
        way.decodeAhead({"first.png", "second.png", "broken.png", "unused_broken.png", "absent.png"});
        EXPECT_TRUE(log_.empty());
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

        // Decoded already: a change to the file since does not show.
        ASSERT_TRUE(writePng(*solidTexture(3, 3, kGreen), pathOf("first.png")));
        EXPECT_TRUE(samePixels(*TextureCache::instance().get("first.png"), *picture));
        EXPECT_TRUE(samePixels(*TextureCache::instance().get("second.png"), *quadrantTexture(6, 4)));
        EXPECT_EQ(TextureCache::instance().get("first.png")->name(), "first.png");
        EXPECT_EQ(TextureCache::instance().takenPreloaded() - takenBefore, 2);
        EXPECT_TRUE(log_.empty());
        ::testing::internal::CaptureStderr();
        for (const char* name : {"broken.png", "absent.png", "broken.png"})
            EXPECT_TRUE(TextureCache::instance().get(name)->isPlaceholder());
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(log_, (std::vector<std::string>{"0.000 missing broken.png", "0.000 missing absent.png"}));
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
    }
}

// A picture saved under the same name into a folder searched first, after it was preloaded, is the
// one a later get() gives.
TEST_F(PngTextures, APreloadedPictureGivesWayToOneFoundFirstLater) {
    TempFolder earlier;
    // The earlier folder is still empty during the preload, so look.png is decoded from folder_.
    // Once a copy is saved in the earlier one, the same name resolves there, and get() has to
    // notice that instead of handing out the preloaded picture.
    FileLookup::instance().setSearchPaths({earlier.path().string(), folder_.path().string()});
    ASSERT_TRUE(writePng(*sample(), pathOf("look.png")));
    TextureCache::instance().preload({"look.png"});
    while (!TextureCache::instance().preloadDone()) std::this_thread::yield();
    // At 4 x 4 it differs in size from the 7 x 5 sample, so the two cannot be mistaken for each
    // other.
    Ptr<Texture> saved = quadrantTexture(4, 4);
    ASSERT_TRUE(writePng(*saved, (earlier.path() / "look.png").string()));
    EXPECT_TRUE(samePixels(*TextureCache::instance().get("look.png"), *saved));
}

// Once the scene shown changes, the pictures read from files that neither the next screens nor the
// new scene asked for leave the cache as soon as nothing else holds them: asked for again, they are
// read afresh (each file here has changed since it was first read). What the next screens need, what
// the new scene asked for, what is still held, pictures made in memory and placeholders stay.
TEST_F(PngTextures, ASceneChangeLetsGoOfPicturesNoScreenNeedsOnceNothingHoldsThem) {
    TextureCache& cache = TextureCache::instance();
    const Ptr<Texture> first = sample(), changed = solidTexture(3, 3, kGreen);
    const char* const kFiles[] = {"loose.png", "held.png", "next.png", "fresh.png", "reprieved.png", "later.png"};
    for (const char* name : kFiles) ASSERT_TRUE(writePng(*first, pathOf(name)));
    const Ptr<Texture> made = quadrantTexture(4, 4);
    cache.put("label", made.get());
    for (const char* name : {"loose.png", "held.png", "next.png", "reprieved.png", "absent.png"}) cache.get(name);
    Ptr<Texture> node = cache.get("held.png"), other = cache.get("reprieved.png");
    cache.preloadNext({"next.png"});
    cache.dropUnused(false);  // the end of a frame of the screen before
    cache.get("fresh.png");   // the new scene, as it is built
    for (const char* name : kFiles) ASSERT_TRUE(writePng(*changed, pathOf(name)));

    const size_t before = cache.cachedBytes();
    cache.dropUnused(true);
    EXPECT_EQ(cache.cachedBytes(), before - size_t(first->width() * first->height() * 4)) << "loose.png went";
    cache.get("reprieved.png");  // asked for again while still held: it stays
    other = nullptr;
    node = nullptr;
    cache.dropUnused(false);  // held.png, let go of now, goes with it
    cache.get("later.png");   // read after the change, by the scene shown, and not held
    ASSERT_TRUE(writePng(*first, pathOf("later.png")));
    cache.dropUnused(false);  // no scene change: it stays
    cache.dropUnused(false);

    struct Case {
        const char* name;
        const Ptr<Texture>& pixels;  // as get() gives them now
    };
    const Case kCases[] = {{"loose.png", changed}, {"held.png", changed},     {"next.png", first},
                           {"fresh.png", first},   {"reprieved.png", first}, {"later.png", changed}};
    for (const Case& c : kCases) EXPECT_TRUE(samePixels(*cache.get(c.name), *c.pixels)) << c.name;
    cache.dropUnused(true);
    EXPECT_EQ(cache.get("label"), made.get());
    EXPECT_TRUE(cache.get("absent.png")->isPlaceholder());
    EXPECT_EQ(log_, (std::vector<std::string>{"0.000 missing absent.png"}));
}

// A frame's slice of decoding ahead is what its other work leaves of a 60 Hz frame, less room for the
// browser: never more than kFrameSliceMs, never less than kLeastSliceMs, less the more work there is.
TEST(FrameSlice, WhatAFramesOtherWorkLeavesOfA60HzFrame) {
    double last = TextureCache::kFrameSliceMs;
    for (double work = 0; work <= 40; work += 0.25) {
        const double slice = TextureCache::frameSliceFor(work);
        SCOPED_TRACE("work " + std::to_string(work) + " ms, slice " + std::to_string(slice) + " ms");
        EXPECT_GE(slice, TextureCache::kLeastSliceMs);
        EXPECT_LE(slice, last);
        if (slice > TextureCache::kLeastSliceMs) {
            EXPECT_LE(work + slice, 1000.0 / 60 - 2);
        }
        last = slice;
    }
    EXPECT_EQ(TextureCache::frameSliceFor(0), TextureCache::kFrameSliceMs) << "a fast frame";
    EXPECT_EQ(TextureCache::frameSliceFor(20), TextureCache::kLeastSliceMs) << "a frame late already";
}
