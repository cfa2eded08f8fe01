/*
 * Computes pictures from formulas, arranges them into a scene and sets the director running it.
 * Pixels come from picture(), usually shaped by cutout(), and are placed by sprite(), with
 * spread() scattering the positions, turns and sizes without any random state. The canvas is drawn
 * off screen while the scene is being built, so later frames only show its finished content. The
 * director is shared global state and keeps the scene until the caller resets it.
 */
#include "stage_frame.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/director/director.h"
#include "engine/render/pixel_math.h"
#include "engine/render/render_texture.h"

namespace bench {

using namespace eng;

namespace {

constexpr float kDesignW = 768, kDesignH = 1024;

// A fixed, well spread sequence in [0, 1).
float spread(int i, float salt) {
    const double v = std::sin(i * 12.9898 + salt * 78.233) * 43758.5453;
    // floor rather than truncation keeps negative values in range: -2.3 gives -2.3 + 3 = 0.7. A
    // different salt gives the same index an unrelated value.
    return float(v - std::floor(v));
}

template <class F>
Ptr<Texture> picture(int w, int h, F straight) {
    // `straight` returns colour without alpha applied; it is premultiplied on storing, the form in
    // which the pixels are composited.
    auto t = Ptr<Texture>::adopt(new Texture(w, h));
    uint32_t* p = px::words(t->pixels());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Color4B c = straight(x, y);
            p[y * w + x] = px::premultiply(c.r, c.g, c.b, c.a);
        }
    return t;
}

// Opaque inside an ellipse with a soft two-texel rim, transparent around it, like a cut-out layer.
Ptr<Texture> cutout(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    return picture(w, h, [=](int x, int y) {
        const float dx = (x + 0.5f - w / 2.0f) / (w / 2.0f), dy = (y + 0.5f - h / 2.0f) / (h / 2.0f);
        // The distance to the rim in half texels along the shorter side: for a 48 x 48 dab, one
        // texel inside gives (1 - 23/24) * 12 = 0.5, about half opaque, and two texels give 1.
        const float edge = (1 - std::sqrt(dx * dx + dy * dy)) * std::min(w, h) / 4.0f;
        const auto a = uint8_t(std::clamp(edge, 0.0f, 1.0f) * 255);
        // Runs from 160 on the first row to 254 on the last, so the products below divided by 255
        // stay within a byte.
        const auto shade = uint8_t(160 + 95 * y / h);
        return Color4B{uint8_t(r * shade / 255), uint8_t(g * shade / 255), uint8_t(b * shade / 255), a};
    });
}

Sprite* sprite(Texture* t, Vec2 pos) {
    Sprite* s = Sprite::createWithTexture(t);
    s->setPosition(pos);
    return s;
}

}  // namespace

void buildStage(int frameWidth, int frameHeight) {
    Director& d = Director::instance();
    d.setFrameSize({float(frameWidth), float(frameHeight)});
    d.setDesignResolutionSize(kDesignW, kDesignH, ResolutionPolicy::ExactFit);
    Scene* scene = Scene::create();

    // The largest channel values are 247, 123 and 217, so none of the bytes wraps.
    Ptr<Texture> background = picture(768, 1024, [](int x, int y) {
        return Color4B{uint8_t(120 + y / 8), uint8_t(60 + (x ^ y) % 64), uint8_t(90 + x / 6), 255};
    });
    scene->addChild(sprite(background.get(), {kDesignW / 2, kDesignH / 2}));

    // Ten face-sized and ten tool-sized layers; every third is turned, every fourth scaled.
    for (int i = 0; i < 20; ++i) {
        const bool face = i < 10;
        const int w = face ? 300 + 8 * i : 100 + 6 * i, h = face ? 360 + 8 * i : 130 + 6 * i;
        Ptr<Texture> t = cutout(w, h, uint8_t(150 + 5 * i), uint8_t(100 + 7 * i), uint8_t(220 - 6 * i));
        Sprite* s = sprite(t.get(), {std::round(120 + 530 * spread(i, 1)), std::round(150 + 720 * spread(i, 2))});
        // Turns stay within 20 degrees either way and scales between 0.85 and 1.15; only layer 10
        // gets both.
        if (i % 3 == 1) s->setRotation(-20 + 40 * spread(i, 3));
        if (i % 4 == 2) s->setScale(0.85f + 0.3f * spread(i, 4));
        scene->addChild(s, 0);
    }

    // The canvas: a snapshot with a line of erased dabs, foam painted into the holes.
    RenderTexture* canvas = RenderTexture::create(int(kDesignW), int(kDesignH));
    canvas->setPosition(kDesignW / 2, kDesignH / 2);
    Ptr<Texture> face = cutout(420, 520, 230, 180, 150), brush = cutout(48, 48, 255, 255, 255),
                 foam = cutout(440, 540, 250, 250, 255);
    // The order matters: the dabs need the face already there to cut into, and the foam must come
    // last, since fill-behind shows only where the canvas is not yet opaque and an earlier foam
    // would be erased too.
    canvas->begin();
    canvas->visitNode(sprite(face.get(), {384, 560}));
    for (int k = 0; k < 200; ++k) {
        // The dabs climb to the right, from x = 220 to about 538, each lifted by up to 72 units of
        // scatter.
        Sprite* dab = sprite(brush.get(), {220 + 1.6f * k, 420 + 240 * spread(k, 5) * 0.3f + 0.9f * k});
        dab->setBlendFunc(BlendFunc::erase());
        canvas->visitNode(dab);
    }
    Sprite* foamLayer = sprite(foam.get(), {384, 560});
    foamLayer->setBlendFunc(BlendFunc::fillBehind());
    canvas->visitNode(foamLayer);
    canvas->end();
    scene->addChild(canvas, 1);

    // Three particle-like groups of 100 small soft dots.
    Ptr<Texture> dot = cutout(20, 20, 255, 240, 200);
    for (int g = 0; g < 3; ++g) {
        Node* group = Node::create();
        const Vec2 centre{150 + 230.0f * g, 300 + 200.0f * g};
        for (int i = 0; i < 100; ++i) {
            // Numbering the dots 0 to 299 across the groups keeps one group from repeating
            // another's scatter.
            const int k = g * 100 + i;
            Sprite* p = sprite(dot.get(), centre + Vec2{160 * spread(k, 6) - 80, 160 * spread(k, 7) - 80});
            p->setScale(0.5f + spread(k, 8));
            p->setRotation(360 * spread(k, 9));
            // Ranges from 128 to 254, so no dot is drawn at full opacity.
            p->setOpacity(uint8_t(128 + 127 * spread(k, 10)));
            group->addChild(p);
        }
        scene->addChild(group, 3);
    }
    d.runWithScene(scene);
}

}  // namespace bench
