// Draws the stage frame a fixed number of times and nothing else, so instruction counts under
// callgrind are repeatable: `valgrind --tool=callgrind ./build/bin/frame_profile [frames] [width height]`.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/director/director.h"
#include "engine/render/render_frame.h"
#include "engine/render/software_renderer.h"
#include "stage_frame.h"

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 10;
    const int w = argc > 3 ? std::atoi(argv[2]) : 768, h = argc > 3 ? std::atoi(argv[3]) : 1024;
    if (frames <= 0 || w <= 0 || h <= 0) {
        std::fprintf(stderr, "usage: frame_profile [frames] [width height]\n");
        return 1;
    }
    bench::buildStage(w, h);
    eng::RenderTarget target(eng::Ptr<eng::Texture>::adopt(new eng::Texture(w, h)).get());
    for (int i = 0; i < frames; ++i) eng::renderFrame(target);
    // A hash of the picture, to tell at a glance whether a change to the renderer altered any pixel.
    uint64_t hash = 1469598103934665603ull;
    const uint8_t* bytes = target.texture()->pixels();
    for (size_t i = 0, n = size_t(w) * size_t(h) * 4; i < n; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    std::printf("%d frames of %dx%d, picture hash %016llx\n", frames, w, h, static_cast<unsigned long long>(hash));
    const eng::ShiftedCopies::Stats copies = static_cast<eng::SoftwareRenderer&>(eng::Renderer::instance()).shiftedCopies();
    std::printf("shifted copies: %zu held, %zu bytes (at most %zu), %ld made\n", copies.copies, copies.bytes,
                copies.peakBytes, copies.made);
    eng::Director::reset();
    return 0;
}
