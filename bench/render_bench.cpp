// Frame time of the software renderer and of pixman compositing the same stage frame, one thread.
// Prints both times per frame size and their ratio after the benchmark table.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "engine/director/director.h"
#include "engine/render/render_frame.h"
#include "pixman_compositor.h"
#include "stage_frame.h"

namespace {

using namespace eng;

struct FrameSize {
    int w, h;
    std::string name() const { return std::to_string(w) + "x" + std::to_string(h); }
};
constexpr FrameSize kSizes[] = {{768, 1024}, {1536, 2048}};

RenderTarget newTarget(FrameSize s) { return RenderTarget(Ptr<Texture>::adopt(new Texture(s.w, s.h)).get()); }

void ours(benchmark::State& state, FrameSize size) {
    bench::buildStage(size.w, size.h);
    RenderTarget target = newTarget(size);
    for (auto _ : state) {
        renderFrame(target);
        benchmark::DoNotOptimize(target.texture()->pixels());
    }
    Director::reset();
}

void pixman(benchmark::State& state, FrameSize size) {
    bench::buildStage(size.w, size.h);
    RenderTarget target = newTarget(size);
    bench::PixmanCompositor compositor(*target.texture(), bench::stageQuads());
    for (auto _ : state) {
        compositor.frame();
        benchmark::DoNotOptimize(target.texture()->pixels());
    }
    Director::reset();
}

// How far apart the two pictures are: mean and largest channel difference.
void compare(FrameSize size) {
    bench::buildStage(size.w, size.h);
    RenderTarget a = newTarget(size), b = newTarget(size);
    renderFrame(a);
    {
        bench::PixmanCompositor compositor(*b.texture(), bench::stageQuads());
        compositor.frame();
    }
    Director::reset();
    const size_t n = size_t(size.w) * size.h * 4;
    double sum = 0;
    int worst = 0;
    for (size_t i = 0; i < n; ++i) {
        const int d = std::abs(int(a.texture()->pixels()[i]) - int(b.texture()->pixels()[i]));
        sum += d;
        worst = std::max(worst, d);
    }
    std::printf("%-10s picture difference to pixman: mean %.3f, largest %d (of 255)\n", size.name().c_str(), sum / n,
                worst);
}

// Keeps the quickest repetition's time per frame in milliseconds, keyed by benchmark name.
class Collector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.aggregate_name == "min")
                times[r.run_name.function_name] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    for (FrameSize s : kSizes) {
        for (auto* b : {benchmark::RegisterBenchmark(("frame/ours/" + s.name()).c_str(), ours, s),
                        benchmark::RegisterBenchmark(("frame/pixman/" + s.name()).c_str(), pixman, s)})
            // The machine may be shared: the quickest of several runs is the least disturbed one.
            b->Unit(benchmark::kMillisecond)->Repetitions(5)->ComputeStatistics("min", [](const std::vector<double>& v) {
                return *std::min_element(v.begin(), v.end());
            });
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    std::printf("\n");
    for (FrameSize s : kSizes) {
        const auto o = collector.times.find("frame/ours/" + s.name()), p = collector.times.find("frame/pixman/" + s.name());
        if (o == collector.times.end() || p == collector.times.end()) continue;
        std::printf("%-10s ours %.2f ms, pixman %.2f ms, ratio %.2f\n", s.name().c_str(), o->second, p->second,
                    o->second / p->second);
    }
    for (FrameSize s : kSizes) compare(s);
    benchmark::Shutdown();
    return 0;
}
