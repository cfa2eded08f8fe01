/*
 * Draws labels with a real TrueType font and judges them by scanning the pixels of their textures,
 * not by comparing stored pictures. The fixture copies a system font into the test's asset folder,
 * and labels then ask for it by file name. Setters only note a change; asking for the texture
 * draws it, so a typical test sets properties, fetches the texture and measures it. One helper
 * finds the bounds of everything visible, another finds only opaque white fill, which keeps glyphs
 * apart from coloured outlines and shadows. Most checks allow a margin, as exact glyph shapes
 * depend on rasterizing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/director/director.h"
#include "engine/render/render_queue.h"
#include "engine/text/label.h"

#include "asset_folder_test.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// The name the copy gets in the asset folder, and so the one labels are created with.
constexpr const char* kFont = "test-sans.ttf";

struct Pixel {
    uint8_t r, g, b, a;
};

// Reads four bytes in red, green, blue, alpha order. The caller must keep x and y inside the
// texture, because the pointer is formed without a range check.
Pixel pixelAt(const Texture& t, int x, int y) {
    const uint8_t* p = t.pixels() + t.offset(x, y);
    return {p[0], p[1], p[2], p[3]};
}

// Columns and rows (from the top) that hold any visible pixel.
struct Ink {
    // The limits start inside out so that the first pixel found sets all four. With no pixel they
    // stay that way and the midpoints mean nothing, so check `empty()` first.
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    int count = 0;
    bool empty() const { return count == 0; }
    // Midpoint of the outermost columns, not a centre of mass: columns 10 to 13 give 11.5.
    float midX() const { return float(minX + maxX) / 2; }
    float midY() const { return float(minY + maxY) / 2; }
};

// A threshold of 128 leaves out the faint rim that smoothing puts around strokes, while the
// default of 1 takes in every pixel that is not fully clear.
Ink inkOf(const Texture& t, uint8_t minAlpha = 1) {
    Ink ink;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x)
            if (pixelAt(t, x, y).a >= minAlpha) {
                ink.minX = std::min(ink.minX, x);
                ink.maxX = std::max(ink.maxX, x);
                ink.minY = std::min(ink.minY, y);
                ink.maxY = std::max(ink.maxY, y);
                ++ink.count;
            }
    return ink;
}

// First and last column of row y whose pixel is the opaque white glyph fill.
std::pair<int, int> fillSpan(const Texture& t, int y) {
    // The pair stays at -1, -1 when the row has no fill, which callers test before using it.
    int first = -1, last = -1;
    for (int x = 0; x < t.width(); ++x) {
        const Pixel p = pixelAt(t, x, y);
        // Full alpha excludes smoothed edges, and the three colour limits exclude tinted outline
        // or shadow pixels.
        if (p.a == 255 && p.r > 250 && p.g > 250 && p.b > 250) {
            // Gaps are not noticed: fill in columns 3, 4 and 9 gives 3 and 9.
            if (first < 0) first = x;
            last = x;
        }
    }
    return {first, last};
}

class LabelTest : public eng::testing::AssetFolderTest {
protected:
    LabelTest() : AssetFolderTest("label-test-") {}
    void SetUp() override {
        // Must come first, since the copy below needs the folder the base fixture provides.
        AssetFolderTest::SetUp();
        // A fatal failure here returns before the copy, which would throw on a missing source, and
        // googletest then skips the test body.
        ASSERT_TRUE(fs::exists(kSystemFont)) << "fonts-dejavu-core is needed for the label tests";
        fs::copy_file(kSystemFont, folder_ / kFont, fs::copy_options::overwrite_existing);
    }
    void TearDown() override {
        // Takes down in the reverse order of set-up: engine first, then the base fixture.
        Director::reset();
        AssetFolderTest::TearDown();
    }
    // Counts log lines, not occurrences, so a line that holds the words twice still adds one.
    int linesContaining(const std::string& words) const {
        int n = 0;
        for (const auto& l : log_)
            if (l.find(words) != std::string::npos) ++n;
        return n;
    }

};

TEST_F(LabelTest, RendersGlyphsInsideItsBoxAndDrawsOneQuadCentredOnItsPosition) {
    Scene* scene = Scene::create();
    Director::instance().runWithScene(scene);
    Label* label = Label::createWithTTF("Hi", kFont, 32);
    label->setPosition(200, 300);
    scene->addChild(label);
    Director::instance().mainLoop(1.0f / 60);

    Texture* t = label->getTexture();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(label->getContentSize(), t->size());
    EXPECT_GT(label->getContentSize().width, 20);
    EXPECT_GE(label->getContentSize().height, 32);
    const Ink ink = inkOf(*t, 128);
    ASSERT_FALSE(ink.empty());
    EXPECT_GT(ink.count, 60);  // two letters' worth of strokes, not a stray pixel

    RenderQueue queue;
    Director::instance().visitScene(queue);
    // The whole text is one picture, so two letters still make a single quad.
    ASSERT_EQ(queue.quads().size(), 1u);
    const DrawQuad& q = queue.quads()[0];
    EXPECT_EQ(q.texture, t);
    EXPECT_EQ(q.size, label->getContentSize());
    // The quad's own origin is its lower left corner. As the label is placed by its centre, a
    // texture 40 wide at x 200 would put this corner at 180.
    const Vec2 corner = q.transform.apply({0, 0});
    EXPECT_NEAR(corner.x, 200 - t->width() / 2.0f, 1e-3);
    EXPECT_NEAR(corner.y, 300 - t->height() / 2.0f, 1e-3);
    EXPECT_EQ(label->getString(), "Hi");
}

TEST_F(LabelTest, OutlineSurroundsTheGlyphEdgesInItsColour) {
    Label* label = Label::createWithTTF("I", kFont, 48);
    // White is what `fillSpan` looks for, so the red outline cannot be taken for glyph fill.
    label->setTextColor({255, 255, 255, 255});
    label->enableOutline({255, 0, 0, 255}, 3);
    Texture* t = label->getTexture();
    ASSERT_NE(t, nullptr);
    const int row = t->height() / 2;
    const auto [first, last] = fillSpan(*t, row);
    ASSERT_GE(first, 0) << "no opaque fill in the middle row";
    // Two columns outside the fill lies within the outline's width of 3, clear of both its
    // borders.
    for (int x : {first - 2, last + 2}) {
        const Pixel p = pixelAt(*t, x, row);
        EXPECT_GT(p.a, 200) << "x " << x;
        EXPECT_GT(p.r, 200) << "x " << x;
        EXPECT_LT(p.g, 30) << "x " << x;
    }
    // Beyond the outline's width the picture is clear again.
    EXPECT_EQ(pixelAt(*t, 0, row).a, 0);
}

// An offset and the sides where its shadow should show. Offsets count y upwards while texture rows
// count downwards, so {4, -4} darkens higher row numbers.
struct ShadowCase {
    const char* name;
    Size offset;
    int shadedSide;  // +1: right of the stem, -1: left
    int shadedRows;  // +1: below the glyph's bottom, -1: above its top
};

class LabelShadowTest : public LabelTest, public ::testing::WithParamInterface<ShadowCase> {};

TEST_P(LabelShadowTest, ShadowFallsOnTheSideOfItsOffset) {
    const ShadowCase& c = GetParam();
    Label* label = Label::createWithTTF("I", kFont, 48);
    label->enableShadow({0, 0, 255, 255}, c.offset);
    Texture* t = label->getTexture();
    ASSERT_NE(t, nullptr);
    // Measures the white glyph alone, as `inkOf` would take in the shadow too. Its `count` is the
    // number of rows with fill here, not of pixels.
    const Ink fill = [&] {
        Ink ink;
        for (int y = 0; y < t->height(); ++y) {
            const auto [first, last] = fillSpan(*t, y);
            if (first < 0) continue;
            ink.minX = std::min(ink.minX, first);
            ink.maxX = std::max(ink.maxX, last);
            ink.minY = std::min(ink.minY, y);
            ink.maxY = std::max(ink.maxY, y);
            ++ink.count;
        }
        return ink;
    }();
    ASSERT_FALSE(fill.empty());
    const int row = (fill.minY + fill.maxY) / 2;
    // Probes two columns past the stem, less than the shift of 4. If the fill spans columns 20 to
    // 25, the shadow spans 24 to 29, so 27 is shaded and 18 is clear.
    const int shaded = c.shadedSide > 0 ? fill.maxX + 2 : fill.minX - 2;
    const int clear = c.shadedSide > 0 ? fill.minX - 2 : fill.maxX + 2;
    const Pixel s = pixelAt(*t, shaded, row);
    EXPECT_GT(s.a, 200);
    EXPECT_GT(s.b, 200);
    EXPECT_LT(s.r, 30);
    EXPECT_EQ(pixelAt(*t, clear, row).a, 0);
    // Vertically: the shadow shows past the glyph's bottom (or top) in the stem's columns.
    const int col = shaded;
    // The same reasoning applied to rows: fill in rows 10 to 44 moves to 14 to 48 for a downward
    // shadow, so row 46 is shaded and row 8 is clear.
    const int beyond = c.shadedRows > 0 ? fill.maxY + 2 : fill.minY - 2;
    const int before = c.shadedRows > 0 ? fill.minY - 2 : fill.maxY + 2;
    EXPECT_GT(pixelAt(*t, col, beyond).b, 200);
    EXPECT_EQ(pixelAt(*t, col, before).a, 0);
}

INSTANTIATE_TEST_SUITE_P(Offsets, LabelShadowTest,
                         ::testing::Values(ShadowCase{"right_down", {4, -4}, +1, +1},
                                           ShadowCase{"left_up", {-4, 4}, -1, -1}),
                         [](const auto& param) { return std::string(param.param.name); });

struct AlignCase {
    const char* name;
    TextHAlignment h;
    TextVAlignment v;
    float fx, fy;  // where the ink's centre should be, as fractions of the box (y from the top)
};

class LabelAlignTest : public LabelTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(LabelAlignTest, AlignmentMovesTheTextInsideItsDimensions) {
    const AlignCase& c = GetParam();
    Label* label = Label::createWithTTF("o", kFont, 24, {300, 200}, c.h, c.v);
    // Given dimensions fix the box whatever the text measures.
    EXPECT_EQ(label->getContentSize(), Size(300, 200));
    Texture* t = label->getTexture();
    ASSERT_NE(t, nullptr);
    const Ink ink = inkOf(*t, 128);
    ASSERT_FALSE(ink.empty());
    // The glyph is about 15 units across; the box is 300 x 200, so each place is far from the others.
    EXPECT_NEAR(ink.midX(), c.fx * 300, 25) << c.name;
    // A margin of 25 still tells the places apart: the expected centres are 16, 100 and 180 down
    // the box, and 9, 150 and 291 across it.
    EXPECT_NEAR(ink.midY(), c.fy * 200, 25) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Places, LabelAlignTest,
    ::testing::Values(AlignCase{"left_top", TextHAlignment::LEFT, TextVAlignment::TOP, 0.03f, 0.08f},
                      AlignCase{"centre", TextHAlignment::CENTER, TextVAlignment::CENTER, 0.5f, 0.5f},
                      AlignCase{"right_bottom", TextHAlignment::RIGHT, TextVAlignment::BOTTOM, 0.97f, 0.9f}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(LabelTest, ShorterLinesFollowTheHorizontalAlignmentInTheTextsOwnBox) {
    // The wide first line sets the box's width and leaves the narrow second line room to move.
    Label* label = Label::createWithTTF("MMMMMM\nI", kFont, 24);
    label->setAlignment(TextHAlignment::RIGHT);
    ASSERT_NE(label->getTexture(), nullptr);
    const int width = label->getTexture()->width();
    const int bottomRow = label->getTexture()->height() * 3 / 4;  // inside the second line
    // Relies on the default text colour being opaque white.
    const auto [first, last] = fillSpan(*label->getTexture(), bottomRow);
    ASSERT_GE(first, 0);
    EXPECT_GT(first, width / 2);
    label->setAlignment(TextHAlignment::LEFT);
    // Fetching the texture again redraws it with the new alignment, so the same row now shows the
    // stem in the left half.
    const auto [leftFirst, leftLast] = fillSpan(*label->getTexture(), bottomRow);
    ASSERT_GE(leftFirst, 0);
    EXPECT_LT(leftLast, width / 2);
}

TEST_F(LabelTest, WidthOnlyDimensionsCentreTheTextAcrossAndKeepItsHeight) {
    Label* natural = Label::createWithTTF("o", kFont, 24);
    Label* wide = Label::createWithTTF("o", kFont, 24, {200, 0}, TextHAlignment::CENTER);
    // A height of 0 leaves that side to the text, so it must equal the height of a label without
    // dimensions.
    EXPECT_EQ(wide->getContentSize(), Size(200, natural->getContentSize().height));
    const Ink ink = inkOf(*wide->getTexture(), 128);
    ASSERT_FALSE(ink.empty());
    EXPECT_NEAR(ink.midX(), 100, 3);
}

TEST_F(LabelTest, EachNewLineAddsALineOfHeight) {
    Label* one = Label::createWithTTF("A", kFont, 30);
    Label* three = Label::createWithTTF("A\nA\nA", kFont, 30);
    const float h1 = one->getContentSize().height;
    // The margin of 2 allows for rounding to whole pixels when three lines are drawn as one
    // picture.
    EXPECT_NEAR(three->getContentSize().height, 3 * h1, 2);
    EXPECT_EQ(three->getContentSize().width, one->getContentSize().width);
}

TEST_F(LabelTest, SetStringRedrawsOnceAndOnlyWhenSomethingChanged) {
    Label* label = Label::createWithTTF("0%", kFont, 40);
    Texture* before = label->getTexture();
    ASSERT_NE(before, nullptr);
    // Taken after the first fetch has drawn the label, so later counts compare with a finished
    // state.
    const int renders = label->getRenderCount();
    const float width = label->getContentSize().width;

    label->setString("0%");
    label->setTextColor({255, 255, 255, 255});  // the colour it already has
    // Even an explicit update must not draw, because both setters were given the values already
    // held.
    label->updateContent();
    EXPECT_EQ(label->getRenderCount(), renders);
    EXPECT_EQ(label->getTexture(), before);

    label->setString("100%");
    label->setTextColor({255, 0, 0, 255});
    EXPECT_EQ(label->getRenderCount(), renders);  // nothing is drawn until it is needed
    Texture* after = label->getTexture();
    // Two changes, text and colour, cost one redraw between them.
    EXPECT_EQ(label->getRenderCount(), renders + 1);
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    EXPECT_GT(label->getContentSize().width, width);
    EXPECT_EQ(label->getString(), "100%");
    const Ink ink = inkOf(*after, 255);
    ASSERT_FALSE(ink.empty());
    const Pixel p = pixelAt(*after, ink.minX, ink.minY);
    EXPECT_EQ(p.g, 0);
}

TEST_F(LabelTest, BoldThickensAndItalicsSlantTheStrokes) {
    Label* plain = Label::createWithTTF("I", kFont, 60);
    Label* bold = Label::createWithTTF("I", kFont, 60);
    bold->enableBold();
    Label* italic = Label::createWithTTF("I", kFont, 60);
    italic->enableItalics();

    const Ink plainInk = inkOf(*plain->getTexture(), 128);
    const Ink boldInk = inkOf(*bold->getTexture(), 128);
    // Asks for at least a quarter more ink: 400 pixels in the plain stem would require more than
    // 500.
    EXPECT_GT(boldInk.count, plainInk.count * 5 / 4);

    const Texture& slanted = *italic->getTexture();
    const Ink ink = inkOf(slanted, 128);
    // Rows two in from either end avoid the smoothed edge rows, where no opaque fill may be found.
    const auto top = fillSpan(slanted, ink.minY + 2);
    const auto bottom = fillSpan(slanted, ink.maxY - 2);
    ASSERT_GE(top.first, 0);
    ASSERT_GE(bottom.first, 0);
    EXPECT_GT(top.first, bottom.first + 4);  // the top of the stem leans right
    const auto plainTop = fillSpan(*plain->getTexture(), plainInk.minY + 2);
    const auto plainBottom = fillSpan(*plain->getTexture(), plainInk.maxY - 2);
    // The control: an upright stem starts in the same column at both ends, so the lean above comes
    // from the italics.
    EXPECT_EQ(plainTop.first, plainBottom.first);
}

TEST_F(LabelTest, MissingFontIsReportedOnceAndFallsBackToASystemFont) {
    Label* a = Label::createWithTTF("Hello", "no-such-font.ttf", 20);
    Label* b = Label::createWithTTF("Again", "no-such-font.ttf", 20);
    // Two labels ask for the same absent name, yet the log holds one line for it.
    EXPECT_EQ(linesContaining(" missing no-such-font.ttf"), 1);
    ASSERT_NE(a->getTexture(), nullptr);
    EXPECT_FALSE(inkOf(*a->getTexture(), 128).empty());
    EXPECT_NE(b->getTexture(), nullptr);
}

TEST_F(LabelTest, DamagedFontFileFallsBackWithoutAMissingLine) {
    std::FILE* f = std::fopen((folder_ / "broken.ttf").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // The file exists but cannot be read as a font, so it must not be logged as missing, though
    // text still has to appear.
    std::fputs("not a font at all", f);
    std::fclose(f);
    Label* label = Label::createWithTTF("Hi", "broken.ttf", 20);
    EXPECT_EQ(linesContaining(" missing broken.ttf"), 0);
    ASSERT_NE(label->getTexture(), nullptr);
    EXPECT_FALSE(inkOf(*label->getTexture(), 128).empty());
}

TEST_F(LabelTest, EmptyTextDrawsNothing) {
    Label* label = Label::createWithTTF("", kFont, 20);
    EXPECT_EQ(label->getTexture(), nullptr);
    EXPECT_EQ(label->getContentSize(), Size(0, 0));
    RenderQueue queue;
    // Visits the label directly, with no scene, to show that a missing texture adds no quad.
    label->visit(queue, Affine::identity());
    EXPECT_TRUE(queue.quads().empty());
    label->setDimensions(50, 20);
    label->updateContent();
    // Dimensions still set the size of a label that has no text to draw.
    EXPECT_EQ(label->getContentSize(), Size(50, 20));
}

}  // namespace
