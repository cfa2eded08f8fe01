/*
 * Draws nodes into an off-screen picture and tracks which pixels a repeated drawing could still
 * change. Both drawing methods get sorted quads in canvas pixels from quadsOf and pass them to the
 * shared renderer. Once the first redrawNode call has made the Redrawn record, visitNode and clear
 * mark in it what they may alter, and redrawNode draws over those marks and its own last changes.
 * The canvas texture's generation is stored after drawing, so a different value later reveals
 * writing from elsewhere.
 */
#include "engine/render/render_texture.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/render/band_region.h"
#include "engine/render/pixel_math.h"
#include "engine/render/png_writer.h"
#include "engine/render/render_queue.h"
#include "engine/render/renderer.h"
#include "engine/services/file_lookup.h"

namespace eng {

namespace {
constexpr int kMaxSide = 16384;

// The same order as RenderQueue::flush, so quads overlap in a canvas as they do in a frame.
bool drawnBefore(const DrawQuad& a, const DrawQuad& b) { return a.globalZ < b.globalZ; }
}  // namespace

// What redrawNode knows of the canvas between two calls.
struct RenderTexture::Redrawn {
    std::vector<DrawQuad> quads;              // the node's quads at the last call
    std::vector<Ptr<Texture>> pictures;       // theirs, held so that no other picture takes their place
    std::vector<uint64_t> pictureGenerations;  // of those pictures then
    BandRegion changed;                       // pixels the last call changed
    BandRegion touched;                       // pixels other drawing may have changed since
    uint64_t generation = 0;                  // the canvas picture's, after this canvas's last drawing
    std::vector<uint32_t> before;             // the pixels of a part, as they were before it was drawn
};

// Defined here, where Redrawn is complete, because the unique_ptr to it cannot be destroyed
// through the forward declaration in the header.
RenderTexture::RenderTexture() = default;
RenderTexture::~RenderTexture() = default;

bool RenderTexture::init(int width, int height) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        std::fprintf(stderr, "canvas: size %dx%d out of range, using 1x1\n", width, height);
        // A bad size does not fail init: the caller still gets a usable canvas.
        width = height = 1;
    }
    // The temporary Ptr keeps the new texture until this statement ends, by which time the target
    // holds it too.
    target_ = std::make_unique<RenderTarget>(Ptr<Texture>::adopt(new Texture(width, height)).get());
    setAnchorPoint({0.5f, 0.5f});
    sprite_ = Sprite::createWithTexture(target_->texture());
    addChild(sprite_);
    Node::setContentSize({float(width), float(height)});
    layoutSprite();
    return true;
}

void RenderTexture::setContentSize(Size s) {
    Node::setContentSize(s);
    if (sprite_) layoutSprite();
}

void RenderTexture::layoutSprite() {
    const Size s = getContentSize();
    sprite_->setPosition(s.width / 2, s.height / 2);
    // A 200x100 picture at content size 100x100 gets scale (0.5, 1).
    sprite_->setScale(s.width / float(target_->width()), s.height / float(target_->height()));
}

void RenderTexture::begin() { drawing_ = true; }

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    clear(r, g, b, a);
    drawing_ = true;
}

void RenderTexture::end() { drawing_ = false; }

void RenderTexture::clear(float r, float g, float b, float a) {
    if (redrawn_) redrawn_->touched.addAll();
    Renderer::instance().clear(*target_, {r, g, b, a});
    if (redrawn_) redrawn_->generation = target_->texture()->generation();
}

std::vector<DrawQuad> RenderTexture::quadsOf(Node* node) {
    if (!node) return {};
    if (node == this || node == sprite_) {
        std::fprintf(stderr, "canvas: cannot draw a canvas into itself\n");
        return {};
    }
    const Size s = getContentSize();
    if (!(s.width > 0 && s.height > 0)) return {};
    // Content units to canvas pixels; the node's own transform comes on top in visit().
    const Affine toPixels = Affine::scaling(float(target_->width()) / s.width, float(target_->height()) / s.height);
    // A queue of its own keeps these quads out of the frame's queue.
    RenderQueue queue;
    node->visit(queue, toPixels);
    std::vector<DrawQuad> quads = queue.quads();
    std::stable_sort(quads.begin(), quads.end(), drawnBefore);
    return quads;
}

void RenderTexture::noteDrawing(const std::vector<DrawQuad>& quads) {
    if (!redrawn_) return;
    Redrawn& r = *redrawn_;
    // Checked before the quads are drawn, since writing from elsewhere may have hit pixels
    // anywhere, not just within their reach.
    if (target_->texture()->generation() != r.generation) r.touched.addAll();
    for (const DrawQuad& q : quads) r.touched.add(Renderer::instance().reach(*target_, q));
}

void RenderTexture::visitNode(Node* node) {
    const std::vector<DrawQuad> quads = quadsOf(node);
    if (quads.empty()) return;
    noteDrawing(quads);
    Renderer::instance().drawAll(*target_, quads);
    // Otherwise the next redrawNode would take this drawing for writing from elsewhere and mark
    // the whole canvas.
    if (redrawn_) redrawn_->generation = target_->texture()->generation();
}

void RenderTexture::redrawNode(Node* node) {
    const std::vector<DrawQuad> quads = quadsOf(node);
    Texture& canvas = *target_->texture();
    const int W = canvas.width(), H = canvas.height();
    if (!redrawn_) {
        redrawn_ = std::make_unique<Redrawn>();
        redrawn_->changed.reset(W, H);
        redrawn_->touched.reset(W, H);
        redrawn_->touched.addAll();
    }
    Redrawn& r = *redrawn_;
    if (canvas.generation() != r.generation) r.touched.addAll();
    std::vector<uint64_t> generations;
    // A texture can get new pixels while the quad naming it stays equal, so generations are
    // compared as well; 0 stands for a solid quad.
    for (const DrawQuad& q : quads) generations.push_back(q.texture ? q.texture->generation() : 0);
    if (quads != r.quads || generations != r.pictureGenerations) {
        // Other quads: what the last ones left unchanged may change under these.
        r.changed.addAll();
        r.quads = quads;
        r.pictureGenerations = generations;
        r.pictures.clear();
        for (const DrawQuad& q : quads) r.pictures.emplace_back(const_cast<Texture*>(q.texture));
    }
    // Only pixels the quads reach can change at all.
    PixelRect reach{W, H, 0, 0};
    // The union starts inside out, so it stays empty when no quad reaches the canvas, and nothing
    // is drawn below.
    for (const DrawQuad& q : quads) {
        const PixelRect e = Renderer::instance().reach(*target_, q);
        if (e.empty()) continue;
        reach = {std::min(reach.x0, e.x0), std::min(reach.y0, e.y0), std::max(reach.x1, e.x1), std::max(reach.y1, e.y1)};
    }
    BandRegion todo = r.changed;
    for (int b = 0; b < todo.bands(); ++b) todo.add(b, r.touched.run(b));
    r.changed.clear();
    r.touched.clear();

    // Runs of bands with the same columns are drawn as one rectangle, so a large part still shares out
    // over the drawing threads; each band's changed columns are then found by comparing.
    const uint32_t* pixels = px::words(static_cast<const Texture&>(canvas).pixels());
    for (int b = 0; b < todo.bands();) {
        const BandRegion::Run run = todo.run(b);
        int end = b + 1;
        while (end < todo.bands() && todo.run(end).x0 == run.x0 && todo.run(end).x1 == run.x1) ++end;
        const PixelRect part = PixelRect{run.x0, todo.firstRow(b), run.x1, todo.lastRow(end - 1)}.intersect(reach);
        if (!part.empty()) {
            const size_t w = size_t(part.x1 - part.x0);
            // Rows are packed at the part's width, not the canvas's: with w 50, the part's third
            // row starts at index 100.
            r.before.resize(w * size_t(part.y1 - part.y0));
            for (int y = part.y0; y < part.y1; ++y)
                std::memcpy(&r.before[size_t(y - part.y0) * w], pixels + size_t(y) * W + part.x0, w * 4);
            target_->setClip(part);
            Renderer::instance().drawAll(*target_, quads);
            // Left set, the clip would confine later visitNode and clear calls to this part.
            target_->clearClip();
            for (int band = b; band < end; ++band) {
                // The reach may have cut rows off these bands, and before holds only the part's
                // rows.
                const int y0 = std::max(part.y0, todo.firstRow(band)), y1 = std::min(part.y1, todo.lastRow(band));
                for (int y = y0; y < y1; ++y) {
                    const uint32_t* now = pixels + size_t(y) * W + part.x0;
                    const uint32_t* then = &r.before[size_t(y - part.y0) * w];
                    // Narrows the row to its outermost differing pixels. With part.x0 10 and
                    // differences at 5 and 20, first is 5 and last 21, giving columns 15 up to but
                    // not including 31; an unchanged row gives an empty run.
                    int first = 0, last = int(w);
                    while (first < last && now[first] == then[first]) ++first;
                    while (last > first && now[last - 1] == then[last - 1]) --last;
                    r.changed.add(band, {part.x0 + first, part.x0 + last});
                }
            }
        }
        b = end;
    }
    // Stored after the last part, so this call's own drawing does not count as writing from
    // elsewhere next time.
    r.generation = canvas.generation();
}

bool RenderTexture::saveToFile(const std::string& path) const {
    std::filesystem::path p(path);
    // An absolute path is used as given, and so is a relative one when there is no writable
    // folder.
    if (p.is_relative() && !FileLookup::instance().getWritablePath().empty())
        p = std::filesystem::path(FileLookup::instance().getWritablePath()) / p;
    return writePng(*target_->texture(), p.string());
}

}  // namespace eng
