// The background tune as the desktop game hears it: SDL_mixer decodes MP3 through libmpg123, which
// trims the encoder's delay and padding by the LAME info frame, and loops the music by seeking back
// to the start. The decoded track must be long and join its own start without a click: the step
// from its last sample to its first no larger than the tune's ordinary steps from one sample to the
// next, and no gap of silence on either side of the seam.
#include <gtest/gtest.h>
#include <mpg123.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/tools/asset_files.h"

namespace {

struct Decoded {
    std::vector<float> samples;
    long rate = 0;
};

Decoded decode(const std::string& path) {
    Decoded out;
    mpg123_init();
    int err = 0;
    mpg123_handle* h = mpg123_new(nullptr, &err);
    if (!h) return out;
    mpg123_param(h, MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_FORCE_FLOAT | MPG123_MONO_MIX, 0);
    if (mpg123_open(h, path.c_str()) == MPG123_OK) {
        int channels = 0, encoding = 0;
        mpg123_getformat(h, &out.rate, &channels, &encoding);
        std::vector<unsigned char> buf(1 << 16);
        size_t got = 0;
        int rc = MPG123_OK;
        while (rc == MPG123_OK || rc == MPG123_NEW_FORMAT) {
            rc = mpg123_read(h, buf.data(), buf.size(), &got);
            const float* f = reinterpret_cast<const float*>(buf.data());
            out.samples.insert(out.samples.end(), f, f + got / sizeof(float));
        }
        mpg123_close(h);
    }
    mpg123_delete(h);
    return out;
}

double rms(const std::vector<float>& s, size_t from, size_t count) {
    double sum = 0;
    for (size_t i = 0; i < count; ++i) sum += double(s[from + i]) * s[from + i];
    return std::sqrt(sum / double(count));
}

}  // namespace

TEST(MusicLoopTest, TheTuneLastsTwoMinutesAndJoinsItsStartWithoutAClick) {
    const Decoded track = decode(assetTest::assetDir() + "/Indian_Bg_Music.mp3");
    ASSERT_GT(track.rate, 0) << "the tune does not decode";
    const std::vector<float>& s = track.samples;
    const double seconds = double(s.size()) / double(track.rate);
    EXPECT_GE(seconds, 120.0);

    // The ordinary step: what one step in ten exceeds.
    std::vector<float> steps;
    for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::fabs(s[i] - s[i - 1]));
    std::nth_element(steps.begin(), steps.begin() + long(steps.size() * 9 / 10), steps.end());
    const float ordinary = steps[steps.size() * 9 / 10];
    const float seam = std::fabs(s.front() - s.back());
    EXPECT_LE(seam, ordinary) << "last " << s.back() << ", first " << s.front();

    // No silence at the seam: 20 ms either side as loud as a quiet stretch of the tune (a tenth of
    // its median loudness), where an untrimmed encoder delay or padding would leave a gap.
    const size_t window = size_t(track.rate) / 50;
    std::vector<double> loudness;
    for (size_t at = 0; at + window <= s.size(); at += window) loudness.push_back(rms(s, at, window));
    std::nth_element(loudness.begin(), loudness.begin() + long(loudness.size() / 2), loudness.end());
    const double median = loudness[loudness.size() / 2];
    EXPECT_GT(rms(s, 0, window), median / 10) << "a gap at the start";
    EXPECT_GT(rms(s, s.size() - window, window), median / 10) << "a gap at the end";
}
