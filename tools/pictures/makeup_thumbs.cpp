// The item cards of the side column. Their heights set the spacing of an item page, so every card of
// a category has the same size: five cards and their gaps fit between the side arrows (four for the
// taller lipstick and earring cards), in the makeup column and in the dress-up column that reuses
// the hair and jewellery cards. None cards are shared between categories under their own names.
#include "stages/makeup/makeup_layout.h"
#include "tools/items/item_table.h"
#include "tools/pictures/makeup_groups.h"

#include <set>
#include <string>

namespace art {

namespace {
namespace ml = makeupLayout;

// Card size per category: tall cards where a page holds four.
constexpr int kThumbWidth = 88;
int thumbHeight(int category) { return category == ml::kLipstick || category == ml::kEarring ? 108 : 88; }
// Hair pages stack their cards 12.5 units into each other and the dress-up earrings 1 unit, so those
// cards leave that much clear above and below the card they show.
int thumbMargin(int category) {
    if (category == ml::kHair) return 7;
    return category == ml::kEarring ? 1 : 0;
}

kit::Picture padded(const kit::Picture& card, int margin) {
    if (margin == 0) return card.cropped({0, 0, card.width(), card.height()});
    return card.cropped({0, -margin, card.width(), card.height() + 2 * margin});
}

}  // namespace

void makeupThumbs(kit::AssetWriter& out) {
    std::set<std::string> written;
    auto save = [&](const kit::Picture& pic, const std::string& name) {
        if (written.insert(name).second) pic.save(out, name);
    };
    for (int c = 1; c <= ml::kCategoryCount; ++c) {
        const int w = kThumbWidth, m = thumbMargin(c), h = thumbHeight(c) - 2 * m;
        const int none = ml::noneItem(c);
        for (int item = 1; item <= ml::lookCount(c); ++item)
            if (item != none)
                save(padded(items::thumbnail(c, item, w, h), m), ml::pictureName(ml::kCategories[c].thumbPattern, item));
        // The place of the none item: hair shows its default style there, lipstick her own shade.
        const std::string name = ml::kCategories[c].noneThumb;
        if (!written.count(name)) save(padded(items::thumbnail(c, none, w, h), m), name);
    }
}

}  // namespace art
