// The looks of each makeup category, and the bride's own look as the none item where she has one.
#include "tools/items/item_table.h"

#include "stages/makeup/makeup_layout.h"

namespace items {

namespace ml = makeupLayout;

namespace {
using kit::hex;
namespace pal = kit::palette;

// Shared stone and metal colours for the jewellery and bindi tables, so one edit here recolours
// every row that names the constant. kPearl and kGold also fill the first colour of the pearl and
// coin necklaces.
constexpr Rgba kRuby = hex(0xd0203a), kEmerald = hex(0x1f9e6a), kPearl = hex(0xfff4e8), kPink = hex(0xff5fa0);
constexpr Rgba kMaroon = hex(0x8e1f38), kGold = hex(0xf2c14e);
// Flower colours for the hair rows. They reach the picture through jasmine() and rose(), which
// lighten or darken them for shading, so petals do not show the plain value.
constexpr Rgba kJasmine = hex(0xfffaf0), kRose = hex(0xe0284a), kMarigold = hex(0xffa51f), kBlossom = hex(0xff8fbf);
// Tints for the light on the hair. crown() strokes the sheen in every style, so each hair row
// needs one even when it has no bun, braid or waves.
constexpr Rgba kSheen = hex(0x5a4f9a), kWarmSheen = hex(0x7a4f8a), kBlueSheen = hex(0x4a5fb0);

using P = HairLook::Parting;
using B = HairLook::Bun;
using F = HairLook::Flowers;
}  // namespace

namespace {

// The values are positional: parting, bun, number of braids, then the switches for waves, puff and
// back volume, then flower style, flower colour and sheen. Swapping two switches still compiles
// but draws another style. Flower styles depend on the rest of the row: Gajra rings a bun if there
// is one and otherwise hangs as a string of eight, and Braid shows only with at least one braid.
// Row 8 has Roses and a left bun, so it gets three roses by the crown and two more on the bun.
const HairLook kHairRows[] = {
    {},
    {P::Centre, B::Right, 0, false, false, false, F::Gajra, kJasmine, kSheen},      // side bun behind the ear, jasmine
    {P::Left, B::None, 1, false, false, false, F::Braid, kRose, kBlueSheen},       // side braid with roses
    {P::Centre, B::None, 0, true, false, false, F::None, kJasmine, kWarmSheen},    // open waves
    {P::Centre, B::None, 2, false, true, false, F::Roses, kMarigold, kSheen},      // puff and two braids
    {P::Right, B::None, 0, false, false, false, F::Crown, kBlossom, kBlueSheen},   // flower crown
    {P::Centre, B::None, 0, true, false, true, F::Roses, kRose, kWarmSheen},       // long full curls
    {P::Right, B::Both, 0, false, false, false, F::Gajra, kBlossom, kSheen},       // two side buns
    {P::Left, B::Left, 0, false, true, false, F::Roses, kMarigold, kBlueSheen},    // puff and side bun
    {P::Left, B::None, 0, true, false, true, F::Gajra, kJasmine, kSheen},          // long waves, jasmine
    {P::Centre, B::None, 0, false, false, false, F::Gajra, kJasmine, kSheen},      // the bride's own
};

// A row carries no id, so its position alone ties it to an item: append or reorder with care. The
// empty first row takes the type's defaults and keeps the first real look at index 1. In the
// filled rows the three colours run from dark through middle to light.
const LensLook kLensRows[] = {
    {},
    {hex(0x4a2a10), hex(0x9a7a30), hex(0xe8c860), false},  // hazel
    {hex(0x1a4a20), hex(0x3a9a50), hex(0xa8e888), true},   // green
    {hex(0x10305a), hex(0x3a7ad0), hex(0xa0d4ff), false},  // blue
    {hex(0x303840), hex(0x8090a0), hex(0xdce8f4), true},   // grey
    {hex(0x3a1a5a), hex(0x8a4fd8), hex(0xd8b0ff), true},   // violet
    {hex(0x5a3008), hex(0xc07820), hex(0xffcc66), false},  // honey
    {hex(0x0a3a3a), hex(0x2bb3b1), hex(0xa0f4e4), true},   // teal
    {hex(0x1a4a70), hex(0x55b8f0), hex(0xc8f0ff), false},  // aqua
    {hex(0x1a0a04), hex(0x5a3018), hex(0xa87048), false},  // dark chocolate
    {hex(0x5a1a3a), hex(0xd0609a), hex(0xffb8dc), true},   // rose
    {hex(0x3a1a08), hex(0x9a6030), hex(0xd8a060), false},  // her own brown
};

// Her own lashes, in the last row, have the lowest first value (0.5) and third value (4) in the
// table, so each chosen look goes beyond them in both.
const LashLook kLashRows[] = {
    {},
    {0.7, 0.6, 5, false, false}, {1.0, 0.8, 6, false, true}, {0.85, 1.0, 7, true, false},
    {1.2, 0.7, 8, true, true},   {0.6, 0.4, 9, false, false}, {1.1, 1.0, 5, false, true},
    {0.9, 0.6, 6, true, true},   {1.3, 0.9, 7, false, true},  {0.75, 0.8, 8, true, false},
    {1.4, 1.0, 9, true, true},
    {0.5, 0.7, 4, false, false},  // her own
};

// Two colours and a last value that lies between 0.75 and 0.85 for the ten looks. The closing row
// has 0 there, which marks it as nothing to draw; its colours only fill the fields.
const ShadowLook kShadowRows[] = {
    {},
    // Gold (warmed towards marigold), pink and copper: paler ones of these hues vanish on her skin.
    {kit::mix(pal::gold, pal::marigold, 0.4), hex(0xfff4b0), 0.85}, {pal::pink, hex(0xffe0ee), 0.75},     {hex(0x8e1f38), hex(0xff90a8), 0.8},
    {hex(0xd62a8a), hex(0xffa8dc), 0.85}, {hex(0x1f9e6a), hex(0xa8ffd8), 0.75}, {hex(0xa8642a), hex(0xffc888), 0.85},
    {pal::henna, hex(0xffc8a0), 0.75},    {hex(0x8a4fd8), hex(0xe4c8ff), 0.85}, {hex(0xd0203a), hex(0xffb8a8), 0.75},
    {hex(0x2bb3b1), hex(0xc8fff8), 0.8},
    {hex(0xc98a5e), hex(0xe0a77a), 0},  // none: never drawn
};

// The third value stays close to 1, from 0.92 to 1.08, and the fourth runs from 0 to 0.9.
const BrowLook kBrowRows[] = {
    {},
    {14, 12, 1.0, 0.2, hex(0x2a1810)}, {10, 18, 1.05, 0.8, hex(0x2a1810)}, {18, 8, 0.95, 0.1, hex(0x1c1010)},
    {8, 14, 1.0, 0.4, hex(0x3a2214)},  {16, 16, 1.08, 0.6, hex(0x241410)}, {12, 5, 1.0, 0.0, hex(0x3a2214)},
    {20, 13, 1.0, 0.5, hex(0x1c1010)}, {11, 20, 0.95, 0.3, hex(0x2a1810)}, {14, 10, 1.08, 0.9, hex(0x241410)},
    {9, 12, 0.92, 0.2, hex(0x5a3220)},
    {12, 12, 1.0, 0.3, hex(0x2a1810)},  // her own
};

// Her own liner has the smallest second and third values, 4.5 and 4, against at least 6 and 10 in
// the ten looks.
const LinerLook kLinerRows[] = {
    {},
    {hex(0x1a0e0a), 6, 14, false, false}, {hex(0x1a0e0a), 8.5, 26, false, false}, {hex(0x4a2410), 6, 10, true, false},
    {hex(0x1a2a6a), 7, 18, false, false}, {hex(0x0f6a48), 7, 16, true, false},    {hex(0x1a0e0a), 9.5, 30, true, false},
    {hex(0x5a2a9a), 6.5, 14, false, false}, {hex(0xb8862b), 6.5, 14, false, true}, {hex(0x1a0e0a), 6.5, 20, false, true},
    {hex(0x7a1a2a), 7, 22, true, false},
    {hex(0x24120c), 4.5, 4, false, false},  // her own
};

// The ten looks keep the second value between 0.45 and 0.6; as in the eyeshadow table, 0 belongs
// to the none row.
const BlushLook kBlushRows[] = {
    {},
    {hex(0xf59a7a), 0.6}, {hex(0xf0709a), 0.55}, {hex(0xff7a5a), 0.55}, {hex(0xff8fbf), 0.6},  {hex(0xc8385a), 0.45},
    {hex(0xffa060), 0.5}, {hex(0xc86a9a), 0.5},  {hex(0xe03a4a), 0.45}, {hex(0xa04070), 0.45}, {hex(0xffa8b8), 0.6},
    {pal::cheek, 0},  // none: never drawn
};

// Unlike the none rows of eyeshadow and blush, the last row here has a normal second value, 0.55,
// inside the 0.45 to 0.7 range of the others, because her bare lips are still a painted shade.
const LipLook kLipRows[] = {
    {},
    {hex(0xd0203a), 0.6}, {hex(0x9a1028), 0.5}, {hex(0x6e1a2a), 0.45}, {hex(0xf0604a), 0.6}, {hex(0xf06a9a), 0.7},
    {hex(0xd62a8a), 0.6}, {hex(0xc07a60), 0.5}, {hex(0x8a2a5a), 0.5},  {hex(0xe8452a), 0.6}, {hex(0xb0204a), 0.6},
    {pal::lip, 0.55},  // her own rose, an ordinary shade
};

// Rows 3 and 6 go together in two fields: a first value of 0 comes with the last switch on. The
// other looks have 16 to 30 and the switch off, so change both fields together.
const NoseRingLook kNoseRingRows[] = {
    {},
    {22, kRuby, 3, true, false},  {16, kEmerald, 1, false, false}, {0, kRuby, 1, false, true},
    {28, kPearl, 5, true, false}, {20, kEmerald, 3, false, false}, {0, kEmerald, 1, false, true},
    {26, kRuby, 5, true, false},  {18, kPink, 1, false, false},    {24, kEmerald, 3, true, false},
    {30, kRuby, 7, true, false},
};

using TS = TikkaLook::Shape;
// Five shapes, each used twice and five rows apart: rows 1 and 6 are both Round, for example, and
// differ in size and stone.
const TikkaLook kTikkaRows[] = {
    {},
    {TS::Round, 1.0, kRuby, true},     {TS::Drop, 1.0, kEmerald, false},  {TS::Crescent, 1.0, kRuby, true},
    {TS::Flower, 1.0, kEmerald, true}, {TS::Lotus, 1.1, kPink, false},    {TS::Round, 0.85, kEmerald, false},
    {TS::Drop, 1.15, kRuby, true},     {TS::Crescent, 1.1, kEmerald, false}, {TS::Flower, 1.15, kRuby, true},
    {TS::Lotus, 1.0, kRuby, true},
};

using ES = EarringLook::Shape;
// The same pairing five rows apart, with ruby and emerald exchanged and the size changed: row 3 is
// a ruby Hoop at 1.0, row 8 an emerald one at 0.8.
const EarringLook kEarringRows[] = {
    {},
    {ES::Jhumka, 1.0, kRuby, true},      {ES::Chandbali, 1.0, kEmerald, true}, {ES::Hoop, 1.0, kRuby, false},
    {ES::Drop, 1.0, kEmerald, false},    {ES::Chandelier, 1.0, kRuby, true},   {ES::Jhumka, 1.2, kEmerald, false},
    {ES::Chandbali, 1.2, kRuby, true},   {ES::Hoop, 0.8, kEmerald, true},      {ES::Drop, 1.3, kRuby, true},
    {ES::Chandelier, 1.2, kEmerald, true},
};

using NS = NecklaceLook::Shape;
// The last value is 1 for each Choker and Pendant and 2 or 3 for Layers, Coins and Pearls.
const NecklaceLook kNecklaceRows[] = {
    {},
    {NS::Choker, kRuby, kGold, 1},      {NS::Layers, kEmerald, kRuby, 3}, {NS::Pendant, kRuby, kEmerald, 1},
    {NS::Coins, kGold, kRuby, 2},       {NS::Pearls, kPearl, kRuby, 3},   {NS::Choker, kEmerald, kGold, 1},
    {NS::Layers, kRuby, kEmerald, 2},   {NS::Pendant, kEmerald, kRuby, 1}, {NS::Coins, kGold, kEmerald, 3},
    {NS::Pearls, kPearl, kEmerald, 2},
};

using BS = BindiLook::Shape;
// Crescent and Chevron appear once; the other four shapes return in a larger size, such as Dot at
// 1.0 and then 1.3.
const BindiLook kBindiRows[] = {
    {},
    {BS::Dot, 1.0, kRuby, kGold},        {BS::Drop, 1.0, kMaroon, kGold},     {BS::Star, 1.0, kRuby, kPearl},
    {BS::Crescent, 1.0, kEmerald, kRuby}, {BS::Cluster, 1.0, kRuby, kGold},   {BS::Chevron, 1.0, kGold, kRuby},
    {BS::Dot, 1.3, kEmerald, kGold},     {BS::Drop, 1.2, kRuby, kPearl},      {BS::Star, 1.1, kGold, kEmerald},
    {BS::Cluster, 1.2, kMaroon, kPearl},
};

}  // namespace

// Each table holds one row an item of its category, as many as the saved-look table counts.
const std::span<const HairLook> kHairLooks = checkedRows<rowsOfLooks(ml::kHair)>(kHairRows);
// This table and the six after it end with a row for the none item, giving 12 rows: the empty one,
// ten looks and none. Hair also closes with her own look, but within the plain count of 11.
const std::span<const LensLook> kLensLooks = checkedRows<rowsWithNone(ml::kEyeLens)>(kLensRows);
const std::span<const LashLook> kLashLooks = checkedRows<rowsWithNone(ml::kEyelash)>(kLashRows);
const std::span<const ShadowLook> kShadowLooks = checkedRows<rowsWithNone(ml::kEyeshadow)>(kShadowRows);
const std::span<const BrowLook> kBrowLooks = checkedRows<rowsWithNone(ml::kEyebrow)>(kBrowRows);
const std::span<const LinerLook> kLinerLooks = checkedRows<rowsWithNone(ml::kEyeliner)>(kLinerRows);
const std::span<const BlushLook> kBlushLooks = checkedRows<rowsWithNone(ml::kBlush)>(kBlushRows);
const std::span<const LipLook> kLipLooks = checkedRows<rowsWithNone(ml::kLipstick)>(kLipRows);
// From here on there is no none row, so these tables hold 11 rows and use the plain count. The
// spans own nothing; they view the static arrays above.
const std::span<const NoseRingLook> kNoseRingLooks = checkedRows<rowsOfLooks(ml::kNoseRing)>(kNoseRingRows);
const std::span<const TikkaLook> kTikkaLooks = checkedRows<rowsOfLooks(ml::kTikka)>(kTikkaRows);
const std::span<const EarringLook> kEarringLooks = checkedRows<rowsOfLooks(ml::kEarring)>(kEarringRows);
const std::span<const NecklaceLook> kNecklaceLooks = checkedRows<rowsOfLooks(ml::kNecklace)>(kNecklaceRows);
const std::span<const BindiLook> kBindiLooks = checkedRows<rowsOfLooks(ml::kBindi)>(kBindiRows);

}  // namespace items
