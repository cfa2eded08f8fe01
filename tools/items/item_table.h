#pragma once
// The makeup items: each category's looks described once, as data, and drawn from that data onto
// the bride model. Drawing goes through a bride::Pen, so the same look lands on the close-up
// makeup bride, on a thumbnail card and on the small full-length bride of the dress-up stage.
//
// Categories are numbered as the makeup stage numbers them (makeupLayout::Category, 1 to 13);
// items 1 to 10 are the looks and 11 the none item, which draws the bride's own natural look
// (lens, lashes, brows, liner, lips) or nothing (hair has no item 11; eyeshadow and blush store 0
// for none, which also draws nothing).
#include "tools/bride_model.h"
#include "tools/kit/color.h"
#include "tools/kit/picture.h"

#include <cairo.h>

#include <string>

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

// Looks by item number (1 to 11; index 0 unused).
extern const HairLook kHairLooks[11];
extern const LensLook kLensLooks[12];
extern const LashLook kLashLooks[12];
extern const ShadowLook kShadowLooks[12];
extern const BrowLook kBrowLooks[12];
extern const LinerLook kLinerLooks[12];
extern const BlushLook kBlushLooks[12];
extern const LipLook kLipLooks[12];
extern const NoseRingLook kNoseRingLooks[11];
extern const TikkaLook kTikkaLooks[11];
extern const EarringLook kEarringLooks[11];
extern const NecklaceLook kNecklaceLooks[11];
extern const BindiLook kBindiLooks[11];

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
