// Frame times of the software renderer, pixman and cairo drawing the same quads of the same frames,
// measured side by side in one process. Each frame and size prints one summary line a thread count:
//   frame NAME WxH threads=N ours=X pixman=Y cairo=Z ratio=R
// (milliseconds a frame, the quickest of the repetitions; ratio = ours / pixman in this run), and ours
// again without shifted and still copies, as a frame in which every layer has moved draws:
//   sampled NAME WxH threads=N ours=X ratio=R
// With N > 1
// all three share each frame out in bands of rows over N threads, and a line says how each banded frame
// compares with the one drawn on one thread: same, close (cairo, a level or two; see Match) or differs,
// which fails the run:
//   banded NAME WxH threads=N ours=same pixman=same cairo=close(channels=C,largest=L)
// Then what our shifted copies of the layers off the pixel grid hold after those frames:
//   copies NAME WxH held=N bytes=B peak=P made=M same=yes
// (same: the frame drawn without them has the same bits).
// Then the frame that builds the spa, with its pictures still to decode and with them preloaded:
//   scene spa WxH cold=X preloaded=Y
// and one move of a soap stroke (the dabs and the foam drawn into the reveal canvas, the update):
//   stroke spa WxH threads=N move=X
// and the same move in the reveal canvas alone, the foam drawn whole and redrawn where it can change:
//   canvas soap 768x1024 threads=N whole=X redrawn=Y
// Pin it for steady numbers: `taskset -c 3-6 build/bin/bench_frames`. BRIDE_KERNEL_WIDTH=4 measures the
// four-wide kernels (those of machines without AVX2, and of the web build) on an AVX2 machine.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "cairo_compositor.h"
#include "engine/render/band_workers.h"
#include "engine/director/director.h"
#include "engine/render/render_frame.h"
#include "engine/render/texture_cache.h"
#include "engine/render/render_target.h"
#include "engine/render/software_renderer.h"
#include "frame_cases.h"
#include "game/stage_rows.h"
#include "pixman_compositor.h"
#include "stages/spa/spa.h"

namespace {

using namespace eng;

struct FrameSize {
    int w, h;
};

struct Options {
    int reps = 7;
    std::vector<std::string> cases;  // empty: all
    std::vector<FrameSize> sizes = {{768, 1024}, {1080, 1920}, {1536, 2048}};
    std::vector<int> threads = {1, 4};
    // Which parts run: the frames, the stroke's move, the scene change; by default all of them, or the
    // frames only when cases are named.
    std::vector<std::string> parts;
    bool runs(const char* part) const {
        if (parts.empty()) return cases.empty() || std::string(part) == "frames";
        return std::find(parts.begin(), parts.end(), part) != parts.end();
    }
};

void usage() {
    std::fprintf(stderr,
                 "usage: bench_frames [--reps N] [--case NAME]... [--size WxH]... [--threads N[,N...]]\n"
                 "                    [--part frames|stroke|scene]...\n"
                 "BRIDE_KERNEL_WIDTH=4 in the environment runs the four-wide kernels on an AVX2 machine.\n"
                 "cases:");
    for (const auto& c : bench::frameCases()) std::fprintf(stderr, " %s", c.name.c_str());
    std::fprintf(stderr, "\n");
}

bool parse(int argc, char** argv, Options& o) {
    bool sizesGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (i + 1 >= argc) return false;
        const char* v = argv[++i];
        if (a == "--reps") {
            o.reps = std::atoi(v);
            if (o.reps <= 0) return false;
        } else if (a == "--case") {
            o.cases.push_back(v);
        } else if (a == "--part") {
            const std::string part = v;
            if (part != "frames" && part != "stroke" && part != "scene") return false;
            o.parts.push_back(part);
        } else if (a == "--size") {
            FrameSize s{};
            if (std::sscanf(v, "%dx%d", &s.w, &s.h) != 2 || s.w <= 0 || s.h <= 0) return false;
            if (!sizesGiven) o.sizes.clear();
            sizesGiven = true;
            o.sizes.push_back(s);
        } else if (a == "--threads") {
            o.threads.clear();
            for (const char* p = v; *p;) {
                const int n = std::atoi(p);
                if (n <= 0) return false;
                o.threads.push_back(n);
                p = std::strchr(p, ',');
                if (!p) break;
                ++p;
            }
        } else {
            return false;
        }
    }
    return true;
}

double now() { return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// The quickest time a call of `draw` over `reps` repetitions of enough calls to take about 30 ms.
struct Timer {
    std::function<void()> draw;
    int perRep = 1;
    double best = 1e300;
    void calibrate() {
        draw();
        const double t0 = now();
        draw();
        const double one = std::max(now() - t0, 1e-3);
        perRep = std::clamp(int(30 / one), 1, 1000);
    }
    void rep() {
        const double t0 = now();
        for (int i = 0; i < perRep; ++i) draw();
        best = std::min(best, (now() - t0) / perRep);
    }
};

// Mean and largest channel difference between two pictures of the same size.
void printDifference(const char* name, FrameSize s, const Texture& a, const Texture& b, const char* other) {
    const size_t n = size_t(s.w) * size_t(s.h) * 4;
    double sum = 0;
    int worst = 0;
    for (size_t i = 0; i < n; ++i) {
        const int d = std::abs(int(a.pixels()[i]) - int(b.pixels()[i]));
        sum += d;
        worst = std::max(worst, d);
    }
    std::printf("difference %s %dx%d %s mean=%.3f largest=%d\n", name, s.w, s.h, other, sum / double(n), worst);
}

// How a frame drawn in bands over threads compares with the same frame drawn on one thread: how many
// channels differ, by how much at most, and by how much they may. Ours and pixman must come out the
// same. Cairo hands pixman each pattern's transform in fixed point relative to the area it draws, so a
// quad clipped to a band can sample a texel position one fixed-point step away: a level or two, in a
// few rows.
struct Match {
    size_t channels = 0;
    int largest = 0, allowed = 0;
    bool ok() const { return largest <= allowed; }
    std::string text() const {
        if (!channels) return "same";
        return std::string(ok() ? "close" : "differs") + "(channels=" + std::to_string(channels) +
               ",largest=" + std::to_string(largest) + ")";
    }
};
constexpr int kCairoBandLevels = 2;

Match compare(const std::vector<uint8_t>& single, const Texture& banded, int allowed) {
    Match m;
    m.allowed = allowed;
    for (size_t i = 0; i < single.size(); ++i) {
        const int d = std::abs(int(single[i]) - int(banded.pixels()[i]));
        if (d) ++m.channels, m.largest = std::max(m.largest, d);
    }
    return m;
}

// Returns false when a frame drawn over several threads differs from the same frame drawn on one
// by more than it may.
bool run(const bench::FrameCase& c, FrameSize size, const Options& o) {
    c.build(size.w, size.h);
    const std::vector<DrawQuad> quads = bench::sceneQuads();
    auto texture = [&] { return Ptr<Texture>::adopt(new Texture(size.w, size.h)); };
    Ptr<Texture> oursPixels = texture(), pixmanPixels = texture(), cairoPixels = texture();
    RenderTarget target(oursPixels.get());
    SoftwareRenderer renderer, sampler;
    sampler.setShiftedCopies(false);
    const int most = *std::max_element(o.threads.begin(), o.threads.end());
    bench::PixmanCompositor pixman(*pixmanPixels, quads, most);
    bench::CairoCompositor cairo(*cairoPixels, quads, most);
    auto oursFrame = [&] {
        renderer.clear(target, {0, 0, 0, 1});
        renderer.drawAll(target, quads);
        renderer.frameDone();
    };

    // Each frame drawn once on one thread, for the banded frames to be held against.
    const auto pixelsOf = [&](const Texture& t) {
        return std::vector<uint8_t>(t.pixels(), t.pixels() + size_t(size.w) * size_t(size.h) * 4);
    };
    renderer.setThreads(1);
    oursFrame();
    pixman.frame();
    cairo.frame();
    const std::vector<uint8_t> oursSingle = pixelsOf(*oursPixels), pixmanSingle = pixelsOf(*pixmanPixels),
                               cairoSingle = pixelsOf(*cairoPixels);

    bool same = true;
    for (int threads : o.threads) {
        // Ours shares its bands over its own workers; pixman and cairo over these, as many of them.
        renderer.setThreads(threads);
        sampler.setThreads(threads);
        std::unique_ptr<BandWorkers> workers = threads > 1 ? std::make_unique<BandWorkers>(threads) : nullptr;
        Timer ours{oursFrame}, pix{[&] { pixman.frame(workers.get()); }}, cai{[&] { cairo.frame(workers.get()); }};
        Timer sampled{[&] {
            sampler.clear(target, {0, 0, 0, 1});
            sampler.drawAll(target, quads);
            sampler.frameDone();
        }};
        for (Timer* t : {&ours, &sampled, &pix, &cai}) t->calibrate();
        // Interleaved, so a burst of load on the machine touches all of them alike.
        for (int r = 0; r < o.reps; ++r)
            for (Timer* t : {&ours, &sampled, &pix, &cai}) t->rep();
        // Ours last, so that the pixels held against the single thread's are its own.
        oursFrame();
        std::printf("frame %s %dx%d threads=%d ours=%.3f pixman=%.3f cairo=%.3f ratio=%.3f\n", c.name.c_str(), size.w,
                    size.h, threads, ours.best, pix.best, cai.best, ours.best / pix.best);
        std::printf("sampled %s %dx%d threads=%d ours=%.3f ratio=%.3f\n", c.name.c_str(), size.w, size.h, threads,
                    sampled.best, sampled.best / pix.best);
        if (threads > 1) {
            const Match m[] = {compare(oursSingle, *oursPixels, 0), compare(pixmanSingle, *pixmanPixels, 0),
                               compare(cairoSingle, *cairoPixels, kCairoBandLevels)};
            std::printf("banded %s %dx%d threads=%d ours=%s pixman=%s cairo=%s\n", c.name.c_str(), size.w, size.h,
                        threads, m[0].text().c_str(), m[1].text().c_str(), m[2].text().c_str());
            for (const Match& one : m) same = same && one.ok();
        }
        std::fflush(stdout);
    }
    printDifference(c.name.c_str(), size, *oursPixels, *pixmanPixels, "pixman");
    const ShiftedCopies::Stats copies = renderer.shiftedCopies(), still = renderer.stillCopies();
    // The frame drawn once more without the copies, which must not change a bit of it.
    Ptr<Texture> sampledPixels = texture();
    RenderTarget sampled(sampledPixels.get());
    renderer.setShiftedCopies(false);
    renderer.clear(sampled, {0, 0, 0, 1});
    renderer.drawAll(sampled, quads);
    renderer.setShiftedCopies(true);
    const uint8_t* drawn = std::as_const(*oursPixels).pixels();
    const bool copiesSame = std::equal(drawn, drawn + size_t(size.w) * size_t(size.h) * 4, std::as_const(*sampledPixels).pixels());
    std::printf("copies %s %dx%d held=%zu bytes=%zu peak=%zu made=%ld still held=%zu bytes=%zu made=%ld same=%s\n",
                c.name.c_str(), size.w, size.h, copies.copies, copies.bytes, copies.peakBytes, copies.made, still.copies,
                still.bytes, still.made, copiesSame ? "yes" : "NO");
    Director::reset();
    return same && copiesSame;
}

// The frame in which the spa replaces the running scene: the scene built, one step and one draw.
double spaSceneChange(FrameSize size, bool preloaded) {
    Director::reset();
    TextureCache::instance().clear();
    if (preloaded) {
        TextureCache::instance().preload(TextureCache::bundledPictures());
        while (!TextureCache::instance().preloadDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Director& director = Director::instance();
    director.setFrameSize({float(size.w), float(size.h)});
    director.setDesignResolutionSize(768, 1024, ResolutionPolicy::ExactFit);
    Ptr<Texture> pixels = Ptr<Texture>::adopt(new Texture(size.w, size.h));
    RenderTarget target(pixels.get());
    const double t0 = now();
    director.runWithScene(Spa::createScene());
    director.mainLoop(1.0f / 60);
    renderFrame(target);
    const double t = now() - t0;
    Director::reset();
    return t;
}

void runSceneChange(FrameSize size, const Options& o) {
    double cold = 1e300, preloaded = 1e300;
    for (int r = 0; r < o.reps; ++r) {
        cold = std::min(cold, spaSceneChange(size, false));
        preloaded = std::min(preloaded, spaSceneChange(size, true));
    }
    std::printf("scene spa %dx%d cold=%.3f preloaded=%.3f\n", size.w, size.h, cold, preloaded);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        usage();
        return 2;
    }
    for (const std::string& name : o.cases)
        if (std::none_of(bench::frameCases().begin(), bench::frameCases().end(),
                         [&](const bench::FrameCase& c) { return c.name == name; })) {
            std::fprintf(stderr, "bench_frames: no frame named %s\n", name.c_str());
            usage();
            return 2;
        }
    // The stages read their rows (next stage, analytics names) from the game's table.
    installStageTable(kStageRows);
    bool bandsMatch = true;
    for (const bench::FrameCase& c : bench::frameCases()) {
        if (!o.runs("frames")) break;
        if (!o.cases.empty() && std::find(o.cases.begin(), o.cases.end(), c.name) == o.cases.end()) continue;
        for (FrameSize s : o.sizes) bandsMatch = run(c, s, o) && bandsMatch;
    }
    if (o.runs("stroke"))
        for (int threads : o.threads) {
            Renderer::instance().setThreads(threads);
            const FrameSize s = o.sizes.front();
            std::printf("stroke spa %dx%d threads=%d move=%.3f\n", s.w, s.h, threads,
                        bench::soapStrokeMove(s.w, s.h, 10 * o.reps));
            const bench::CanvasMove canvas = bench::canvasMove(10 * o.reps);
            std::printf("canvas soap 768x1024 threads=%d whole=%.3f redrawn=%.3f\n", threads, canvas.whole,
                        canvas.redrawn);
        }
    if (o.runs("scene")) runSceneChange(o.sizes.front(), o);
    if (!bandsMatch) {
        std::fprintf(stderr, "bench_frames: a frame drawn in bands differs from the same frame on one thread "
                             "(see the banded lines)\n");
        return 1;
    }
    return 0;
}
