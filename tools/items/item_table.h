#pragma once
// The makeup items: each category's looks described once, as data, and drawn from that data onto
// the bride model. Drawing goes through a bride::Pen, so the same look lands on the close-up
// makeup bride, on a thumbnail card and on the small full-length bride of the dress-up stage.
//
// Categories are numbered as the makeup stage numbers them (makeupLayout::Category, 1 to 13);
// the looks and the none item come from the saved-look table's counts (makeupLayout::lookCount and
// noneItem); the none item draws the bride's own natural look (lens, lashes, brows, liner, lips) or
// nothing (hair's none item is its default style; eyeshadow and blush store 0 for none, which also
// draws nothing).
#include "tools/bride_model.h"
#include "tools/kit/color.h"
#include "tools/kit/picture.h"

#include <cairo.h>

#include <cstddef>
#include <span>
#include <string>

#include "stages/makeup/makeup_layout.h"

namespace items {

using kit::Rgba;

// ---- Descriptions -------------------------------------------------------------------------------

struct HairLook {
    enum class Parting { Centre, Left, Right };
    enum class Bun { None, Left, Right, Both };
    enum class Flowers { None, Gajra, Roses, Crown, Braid };
    Parting parting;
    Bun bun;
    int braids;       // 0, 1 (over the bride's left shoulder, viewer's right) or 2
    bool waves;       // open locks falling over both shoulders
    bool puff;        // volume raised over the crown
    bool back;        // long volume behind the shoulders, in its own back layer
    Flowers flowers;
    Rgba flower;      // flower colour
    Rgba sheen;       // the highlight's tint on the near-black hair
};

struct LensLook {
    Rgba rim, iris, glow;  // outer ring, body and the light in the lower iris
    bool starburst;        // rays round the pupil
};

struct LashLook {
    double length;  // share of a long lash
    double curl;
    int count;      // upper lashes per eye
    bool lower;     // lower lashes too
    bool wing;      // a longer flick at the outer corner
};

struct ShadowLook {
    Rgba colour, shimmer;
    double reach;   // how far up the lid the colour goes, share of the lid
};

struct BrowLook {
    double thickness, arch, tail;  // inner width, lift of the arch, length of the tail
    double angle;                  // 0 round arch, 1 sharp angle
    Rgba colour;
};

struct LinerLook {
    Rgba colour;
    double width;  // at the outer corner
    double wing;   // wing length, 0 for none
    bool lower;    // a line under the eye too
    bool sparkle;  // gold glitter dots along it
};

struct BlushLook {
    Rgba colour;
    double strength;
};

struct LipLook {
    Rgba colour;
    double gloss;
};

struct NoseRingLook {
    double radius;  // of the hoop
    Rgba stone;
    int stones;     // stones round the lower hoop
    bool chain;     // a pearl chain up to the hair by the ear
    bool stud;      // a stud only, no hoop
};

struct TikkaLook {
    enum class Shape { Round, Drop, Crescent, Flower, Lotus };
    Shape shape;
    double size;
    Rgba stone;
    bool pearls;  // a fringe of pearls under the pendant
};

struct EarringLook {
    enum class Shape { Jhumka, Chandbali, Hoop, Drop, Chandelier };
    Shape shape;
    double length;
    Rgba stone;
    bool pearls;
};

struct NecklaceLook {
    enum class Shape { Choker, Layers, Pendant, Coins, Pearls };
    Shape shape;
    Rgba stone, accent;
    int strands;
};

struct BindiLook {
    enum class Shape { Dot, Drop, Star, Crescent, Cluster, Chevron };
    Shape shape;
    double size;
    Rgba colour, stone;
};

// Looks by item number (index 0 unused): the category's looks, and its none item where that draws
// the bride's own look or stands as a row never drawn (eyeshadow and blush). A new look is a row
// here and its count in the saved-look table; a table whose rows and count differ does not build.
constexpr size_t rowsOfLooks(int category) { return size_t(makeupLayout::lookCount(category)) + 1; }
constexpr size_t rowsWithNone(int category) { return size_t(makeupLayout::noneItem(category)) + 1; }
template <size_t Expected, class Look, size_t N>
constexpr std::span<const Look> checkedRows(const Look (&rows)[N]) {
    static_assert(N == Expected, "one row a look, as many as the saved-look table counts");
    return rows;
}
extern const std::span<const HairLook> kHairLooks;
extern const std::span<const LensLook> kLensLooks;
extern const std::span<const LashLook> kLashLooks;
extern const std::span<const ShadowLook> kShadowLooks;
extern const std::span<const BrowLook> kBrowLooks;
extern const std::span<const LinerLook> kLinerLooks;
extern const std::span<const BlushLook> kBlushLooks;
extern const std::span<const LipLook> kLipLooks;
extern const std::span<const NoseRingLook> kNoseRingLooks;
extern const std::span<const TikkaLook> kTikkaLooks;
extern const std::span<const EarringLook> kEarringLooks;
extern const std::span<const NecklaceLook> kNecklaceLooks;
extern const std::span<const BindiLook> kBindiLooks;

// ---- Drawing ------------------------------------------------------------------------------------

// Which piece of a look: most categories are one piece; hair has the piece in front of the face
// and, for the looks with `back`, the volume behind the body.
enum class Piece { Front, Back };

// True if `item` of `category` draws anything (none items of jewellery, eyeshadow and blush do not;
// only hair looks with `back` have a back piece).
bool drawsAnything(int category, int item, Piece piece = Piece::Front);

// Draws `item` of `category` onto the bride through `pen`, in model coordinates. Lens looks draw
// only inside the eye openings; everything else draws over the face.
void drawOnBride(cairo_t* cr, const bride::Pen& pen, int category, int item, Piece piece = Piece::Front);

// The thumbnail card of `item` (11 gives the none card): `w` x `h` pixels, the item shown large
// on a rounded card, trimmed to the card.
kit::Picture thumbnail(int category, int item, int w, int h);
// The card of a none item: a crossed-out circle that belongs to no category.
kit::Picture noneThumbnail(int w, int h);

// The bride's own head and shoulders, without hair styles or jewellery, in one picture: body, eyes,
// lips, brows, liner and lashes (the hair thumbnails show styles on it).
void drawBareHead(cairo_t* cr, const bride::Pen& pen);
// Eye whites and the lens inside the eye openings, over a body already drawn.
void drawEyes(cairo_t* cr, const bride::Pen& pen, const LensLook& lens);

}  // namespace items
