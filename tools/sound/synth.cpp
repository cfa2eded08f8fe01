/*
 * Generates short mono waves from formulas and seeded noise, then filters, echoes, fades and
 * scales them. Each generator allocates its wave with silence, fills it sample by sample and,
 * except for the plain noise, ends with fade so its edges do not click. Callers add these waves
 * into a longer one with mixInto and then run the effects over the mix in place. Filter memories,
 * delay lines and generators are local to each call, so equal arguments give equal output and
 * calls do not influence one another.
 */
#include "tools/sound/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace snd {

namespace {
constexpr double kTwoPi = 2 * std::numbers::pi;
}

// Rounds rather than truncates, so a product that lands just under a whole number does not lose a
// sample.
int samples(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }
Wave silence(double seconds) { return Wave(static_cast<size_t>(samples(seconds)), 0.0f); }

// Samples outside a non-circular `dst` are dropped, so `at` may be negative or run past the end.
// An empty `dst` returns early because the wrap would divide by zero.
void mixInto(Wave& dst, const Wave& src, int at, double gain, bool circular) {
    const int n = static_cast<int>(dst.size());
    if (n == 0) return;
    for (size_t i = 0; i < src.size(); ++i) {
        int j = at + static_cast<int>(i);
        if (circular) {
            // The remainder keeps the sign of `j`: with n = 10, -3 stays -3 and the next line
            // makes it 7.
            j %= n;
            if (j < 0) j += n;
        } else if (j < 0 || j >= n) {
            continue;
        }
        dst[static_cast<size_t>(j)] += static_cast<float>(src[i] * gain);
    }
}

// Both frequencies must be above zero, since the glide multiplies by a ratio: 200 to 800 Hz passes
// 400 Hz halfway.
Wave glideTone(double f0, double f1, double dur, double attack, double decay, double amp) {
    Wave w = silence(dur);
    double phase = 0;
    const double n = static_cast<double>(w.size());
    for (size_t i = 0; i < w.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = f0 * std::pow(f1 / f0, static_cast<double>(i) / n);
        // The phase is summed step by step because the frequency changes; sin(2πft) with a moving
        // f would sound the wrong pitch.
        phase += kTwoPi * f / kRate;
        const double env = std::min(1.0, t / std::max(attack, 1e-4)) * std::exp(-t / decay);
        w[i] = static_cast<float>(amp * env * std::sin(phase));
    }
    fade(w, 0, std::min(0.01, dur / 4));
    return w;
}

Wave chime(double freq, double dur, double amp) {
    Wave w = silence(dur);
    struct Partial {
        double ratio, gain, decay;
    };
    // Glockenspiel-like partials: the fundamental rings, the rest sparkle briefly.
    const Partial partials[] = {{1.0, 1.0, 0.6}, {2.76, 0.45, 0.22}, {5.40, 0.25, 0.1}, {8.93, 0.12, 0.05}};
    for (const auto& p : partials) {
        const double f = freq * p.ratio;
        // Partials above 19845 Hz are skipped, as those past half the sample rate would fold back
        // as false low tones. At 2500 Hz the 8.93 partial (22325 Hz) drops out.
        if (f > kRate * 0.45) continue;
        for (size_t i = 0; i < w.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            // Decay times stretch with the length: for 1.2 s the fundamental gets 1.22 s and the
            // top partial 0.12 s.
            const double env = std::min(1.0, t / 0.002) * std::exp(-t / (p.decay * dur / 0.6 + 0.02));
            w[i] += static_cast<float>(amp * p.gain * env * std::sin(kTwoPi * f * t));
        }
    }
    fade(w, 0, std::min(0.05, dur / 4));
    return w;
}

Wave pluck(double freq, double dur, double damping, double brightness, uint64_t seed, double amp) {
    Wave w = silence(dur);
    Rng rng(seed);
    // The two-point average delays by half a sample; a first-order all-pass makes up
    // the fraction so the string is in tune.
    const double period = static_cast<double>(kRate) / freq - 0.5;
    // At 440 Hz the period is 99.73 samples: 99 become the line's length and the all-pass supplies
    // the other 0.73, with a coefficient of about 0.16.
    const int n = std::max(2, static_cast<int>(period));
    const double frac = period - n;
    const double ap = (1 - frac) / (1 + frac);
    std::vector<double> line(static_cast<size_t>(n));
    // A softened noise burst as the excitation: less bright means a rounder tone.
    double prev = 0;
    for (auto& v : line) {
        const double x = rng.bipolar();
        prev = prev + (x - prev) * (0.2 + 0.8 * brightness);
        v = prev;
    }
    // The averaging filter passes a constant offset untouched, so one left in the burst would fade
    // only through `damping`; the mean is removed first.
    double mean = 0;
    for (double v : line) mean += v;
    mean /= n;
    for (auto& v : line) v -= mean;
    size_t idx = 0;
    double last = 0, apX1 = 0, apY1 = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        const double out = line[idx];
        const double avg = damping * 0.5 * (out + last);
        last = out;
        const double y = ap * avg + apX1 - ap * apY1;
        apX1 = avg;
        apY1 = y;
        line[idx] = y;
        idx = (idx + 1) % line.size();
        w[i] = static_cast<float>(out * amp);
    }
    fade(w, 0.001, std::min(0.05, dur / 4));
    return w;
}

Wave noise(double dur, uint64_t seed, double amp) {
    Wave w = silence(dur);
    Rng rng(seed);
    for (auto& v : w) v = static_cast<float>(rng.bipolar() * amp);
    return w;
}

namespace {
struct Coeffs {
    double b0, b1, b2, a1, a2;
};

// The coefficients are divided by a0 here, so State::step needs no division. `q` must not be zero,
// and `freq` belongs below half of kRate.
Coeffs design(FilterKind kind, double freq, double q) {
    const double w0 = kTwoPi * freq / kRate;
    const double alpha = std::sin(w0) / (2 * q), c = std::cos(w0);
    double b0 = 0, b1 = 0, b2 = 0;
    switch (kind) {
        case FilterKind::LowPass:
            b0 = (1 - c) / 2, b1 = 1 - c, b2 = (1 - c) / 2;
            break;
        case FilterKind::HighPass:
            b0 = (1 + c) / 2, b1 = -(1 + c), b2 = (1 + c) / 2;
            break;
        case FilterKind::BandPass:
            b0 = alpha, b1 = 0, b2 = -alpha;
            break;
    }
    const double a0 = 1 + alpha;
    return {b0 / a0, b1 / a0, b2 / a0, -2 * c / a0, (1 - alpha) / a0};
}

struct State {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double step(const Coeffs& k, double x) {
        const double y = k.b0 * x + k.b1 * x1 + k.b2 * x2 - k.a1 * y1 - k.a2 * y2;
        // The older samples must shift first, or x1 and y1 would be overwritten before being
        // saved.
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};
}  // namespace

void biquad(Wave& w, FilterKind kind, double freq, double q) {
    const Coeffs k = design(kind, freq, q);
    State s;
    for (auto& v : w) v = static_cast<float>(s.step(k, v));
}

void biquadCircular(Wave& w, FilterKind kind, double freq, double q) {
    // One pass to settle the filter on the signal's end, then the real pass: the
    // output then joins its own start seamlessly.
    const Coeffs k = design(kind, freq, q);
    State s;
    // The output is discarded and `w` stays unfiltered; only the memory in `s` carries over to the
    // second pass.
    for (float v : w) s.step(k, v);
    for (auto& v : w) v = static_cast<float>(s.step(k, v));
}

Wave halveRateCircular(Wave w) {
    // Two passes make a fourth-order slope, well down by the new Nyquist frequency (11 kHz).
    biquadCircular(w, FilterKind::LowPass, 8500, 0.54);
    biquadCircular(w, FilterKind::LowPass, 8500, 1.31);
    Wave half(w.size() / 2);
    // An even length keeps the spacing across the seam; with 5 samples, w[0] and w[2] remain and
    // the wrap would span three samples instead of two.
    for (size_t i = 0; i < half.size(); ++i) half[i] = w[2 * i];
    return half;
}

// Linear ramps that bring the first and last sample to zero; a length of zero skips its loop, and
// with it the division. A ramp longer than the wave is cut short.
void fade(Wave& w, double in, double out) {
    const int ni = samples(in), no = samples(out);
    const int n = static_cast<int>(w.size());
    for (int i = 0; i < std::min(ni, n); ++i) w[static_cast<size_t>(i)] *= static_cast<float>(static_cast<double>(i) / ni);
    for (int i = 0; i < std::min(no, n); ++i) w[static_cast<size_t>(n - 1 - i)] *= static_cast<float>(static_cast<double>(i) / no);
}

// Four parallel combs build the echoes and two all-passes in series thicken them. The length stays
// the same, so a non-circular wave needs silence at its end for the tail.
void reverb(Wave& w, double wet, double room, bool circular) {
    const int combs[] = {1557, 1617, 1491, 1422};
    const int allpasses[] = {225, 556};
    const size_t n = w.size();
    // Run twice over a loop so the tail of the end rings into the start.
    const int passes = circular ? 2 : 1;
    Wave out(n, 0.0f);
    std::vector<std::vector<double>> combBuf;
    for (int c : combs) combBuf.emplace_back(static_cast<size_t>(c), 0.0);
    std::vector<std::vector<double>> apBuf;
    for (int a : allpasses) apBuf.emplace_back(static_cast<size_t>(a), 0.0);
    std::vector<size_t> ci(4, 0), ai(2, 0);
    std::vector<double> lp(4, 0.0);
    for (int pass = 0; pass < passes; ++pass) {
        for (size_t i = 0; i < n; ++i) {
            const double x = w[i] * 0.25;
            double acc = 0;
            for (size_t c = 0; c < 4; ++c) {
                auto& buf = combBuf[c];
                const double y = buf[ci[c]];
                lp[c] = y * 0.7 + lp[c] * 0.3;  // damp the highs in the tail
                // The damping filter has unit gain at low frequencies, so `room` is the loop gain
                // and must stay below 1 for the tail to die away.
                buf[ci[c]] = x + lp[c] * room;
                ci[c] = (ci[c] + 1) % buf.size();
                acc += y;
            }
            for (size_t a = 0; a < 2; ++a) {
                auto& buf = apBuf[a];
                const double b = buf[ai[a]];
                buf[ai[a]] = acc + b * 0.5;
                acc = b - acc * 0.5;
                ai[a] = (ai[a] + 1) % buf.size();
            }
            // Only the last pass is written, and to `out`, so that every pass reads the dry input.
            if (pass == passes - 1) out[i] = static_cast<float>(w[i] + acc * wet);
        }
    }
    w = std::move(out);
}

double peakOf(const Wave& w) {
    double p = 0;
    for (float v : w) p = std::max(p, static_cast<double>(std::abs(v)));
    return p;
}

void normalize(Wave& w, double peak) {
    const double p = peakOf(w);
    // Silent or empty waves have no peak to divide by and are left alone.
    if (p <= 0) return;
    const double g = peak / p;
    for (auto& v : w) v = static_cast<float>(v * g);
}

// Quiet samples pass almost unchanged, while one equal to the ceiling drops to about 0.76 of it.
void softLimit(Wave& w, double ceiling) {
    for (auto& v : w) v = static_cast<float>(ceiling * std::tanh(v / ceiling));
}

}  // namespace snd
