#pragma once
// The bride's chosen look, kept as integer keys in the settings store so that one stage can draw
// what an earlier one chose. One row a part of the look, read by the reset, the makeup and dress-up
// stages, their lists of pictures to decode (PictureRun::look), the picture generators and the
// tests: adding a colour to a part is its row's item count plus the colour's pictures.
#include <cstddef>
#include <cstdio>
#include <iterator>
#include <string>

// The parts of the look, in the order the reset writes them.
enum class LookPart : int {
    Earring,
    Necklace,
    Hair,
    EyeLens,
    EyeLash,
    EyeBrow,
    EyeLiner,
    Bindi,
    Latanan,
    EyeShadow,
    Blush,
    Lipstick,
    NoseRing,
    Tikka,
    Dress,
    Latakan,
};
inline constexpr size_t kLookPartCount = size_t(LookPart::Latakan) + 1;

struct LookRow {
    LookPart part;
    const char* key;      // the settings key
    int resetValue;       // what a new game starts from
    bool flushAfter;      // the reset flushes the store after writing this key
    int makeupDefault;    // what the makeup stage reads while the key was never written
    int dressupDefault;   // what the dress-up stage reads while the key was never written
    int itemCount;        // looks 1 to itemCount are offered; 0 for a key no stage offers
    int noneItem;         // the item that shows none of the part (hair: the plain default style)
    // Picture patterns, "%d" filled with the item number; nullptr where a part has none.
    const char* makeupThumb;      // the makeup stage's thumbnail of items 1 to itemCount
    const char* makeupNoneThumb;  // its thumbnail of the none item
    const char* makeupLayer;      // the makeup bride's face layer
    const char* dressupLayer;     // the dress-up bride's layer
};

inline constexpr LookRow kSavedLook[] = {
    {.part = LookPart::Earring, .key = "Earring", .resetValue = 11, .flushAfter = false, .makeupDefault = 11,
     .dressupDefault = 11, .itemCount = 10, .noneItem = 11, .makeupThumb = "Mackup_Thumb_earring%d.png",
     .makeupNoneThumb = "Earring.png", .makeupLayer = "Mackup_Use_earring%d.png",
     .dressupLayer = "dressup_earring%d.png"},
    {.part = LookPart::Necklace, .key = "Neck", .resetValue = 11, .flushAfter = false, .makeupDefault = 11,
     .dressupDefault = 11, .itemCount = 10, .noneItem = 11, .makeupThumb = "Mackup_Thumb_necklase%d.png",
     .makeupNoneThumb = "Mackup_Thumb_necklase11.png", .makeupLayer = "Mackup_Use_necklase%d.png",
     .dressupLayer = "dressup_necklace%d.png"},
    {.part = LookPart::Hair, .key = "dressup_hair", .resetValue = 10, .flushAfter = false, .makeupDefault = 10,
     .dressupDefault = 10, .itemCount = 10, .noneItem = 10, .makeupThumb = "Mackup_Thumb_hair%d.png",
     .makeupNoneThumb = "Mackup_Thumb_hair11.png", .makeupLayer = "Mackup_Use_Hair_Front%d.png",
     .dressupLayer = "dressup_hair_front%d.png"},
    {.part = LookPart::EyeLens, .key = "EyeBall", .resetValue = 11, .flushAfter = false, .makeupDefault = 11,
     .dressupDefault = 10, .itemCount = 10, .noneItem = 11, .makeupThumb = "Mackup_Thumb_eyeball%d.png",
     .makeupNoneThumb = "Mackup_Thumb_eyeball11.png", .makeupLayer = "Mackup_Use_eyeball%d.png",
     .dressupLayer = "dressup_eyeBall%d.png"},
    {.part = LookPart::EyeLash, .key = "EyeLash", .resetValue = 11, .flushAfter = false, .makeupDefault = 11,
     .dressupDefault = 10, .itemCount = 10, .noneItem = 11, .makeupThumb = "Mackup_Thumb_eyelash%d.png",
     .makeupNoneThumb = "Mackup_Thumb_eyelash11.png", .makeupLayer = "Mackup_Use_eyelash%d.png",
     .dressupLayer = "dressup_eyelasshes%d.png"},
    {.part = LookPart::EyeBrow, .key = "EyeBrow", .resetValue = 11, .flushAfter = false, .makeupDefault = 11,
     .dressupDefault = 10, .itemCount = 10, .noneItem = 11, .makeupThumb = "Mackup_Thumb_eyebrow%d.png",
     .makeupNoneThumb = "Mackup_Thumb_eyebrow11.png", .makeupLayer = "Mackup_Use_eyebrow%d.png",
     .dressupLayer = "dressup_eyebrow%d.png"},
    {.part = LookPart::EyeLiner, .key = "EyeLiner", .resetValue = 11, .flushAfter = false, .makeupDefault = 11,
     .dressupDefault = 11, .itemCount = 10, .noneItem = 11, .makeupThumb = "Mackup_Thumb_eyeliner%d.png",
     .makeupNoneThumb = "Mackup_Thumb_necklase11.png", .makeupLayer = "Mackup_Use_eyeliner%d.png",
     .dressupLayer = "dressup_eyeliner%d.png"},
    {.part = LookPart::Bindi, .key = "Bindi", .resetValue = 11, .flushAfter = false, .makeupDefault = 11,
     .dressupDefault = 11, .itemCount = 10, .noneItem = 11, .makeupThumb = "Mackup_Thumb_bindi%d.png",
     .makeupNoneThumb = "comon.png", .makeupLayer = "Mackup_Use_Bindi%d.png", .dressupLayer = "dressup_Bindi%d.png"},
    {.part = LookPart::Latanan, .key = "Latanan", .resetValue = 11, .flushAfter = false, .makeupDefault = 0,
     .dressupDefault = 0, .itemCount = 0, .noneItem = 0, .makeupThumb = nullptr, .makeupNoneThumb = nullptr,
     .makeupLayer = nullptr, .dressupLayer = nullptr},
    {.part = LookPart::EyeShadow, .key = "EyeShadow", .resetValue = 0, .flushAfter = false, .makeupDefault = 0,
     .dressupDefault = 0, .itemCount = 10, .noneItem = 11, .makeupThumb = "Mackup_Thumb_eyeshadow%d.png",
     .makeupNoneThumb = "Mackup_Thumb_eyeshadow11.png", .makeupLayer = "Mackup_Use_eyeshadow%d.png",
     .dressupLayer = "dressup_eyeshadow%d.png"},
    {.part = LookPart::Blush, .key = "Blush", .resetValue = 0, .flushAfter = true, .makeupDefault = 0,
     .dressupDefault = 0, .itemCount = 10, .noneItem = 11, .makeupThumb = "Mackup_Thumb_blusher%d.png",
     .makeupNoneThumb = "Mackup_Thumb_blusher11.png", .makeupLayer = "Mackup_Use_blush%d.png",
     .dressupLayer = "dressup_Blusher%d.png"},
    {.part = LookPart::Lipstick, .key = "Lipstik", .resetValue = 11, .flushAfter = false, .makeupDefault = 10,
     .dressupDefault = 10, .itemCount = 10, .noneItem = 11, .makeupThumb = "Mackup_Thumb_lipstic%d.png",
     .makeupNoneThumb = "Mackup_Thumb_lipstic11.png", .makeupLayer = "Mackup_Use_Lips%d.png",
     .dressupLayer = "dressup_lips%d.png"},
    {.part = LookPart::NoseRing, .key = "NoseRing", .resetValue = 11, .flushAfter = false, .makeupDefault = 11,
     .dressupDefault = 11, .itemCount = 10, .noneItem = 11, .makeupThumb = "Mackup_Thumb_nosering%d.png",
     .makeupNoneThumb = "Mackup_Thumb_blusher11.png", .makeupLayer = "Mackup_Use_nosering%d.png",
     .dressupLayer = "dressup_nosering%d.png"},
    {.part = LookPart::Tikka, .key = "Tikka", .resetValue = 11, .flushAfter = false, .makeupDefault = 11,
     .dressupDefault = 11, .itemCount = 10, .noneItem = 11, .makeupThumb = "Mackup_Thumb_Tikka%d.png",
     .makeupNoneThumb = "Mackup_Thumb_Tikka11.png", .makeupLayer = "Mackup_Use_tikka%d.png",
     .dressupLayer = "dressup_tika%d.png"},
    // The dress's picture depends on its set as well (the dress-up stage's categories say which).
    {.part = LookPart::Dress, .key = "Dress", .resetValue = 1, .flushAfter = false, .makeupDefault = 0,
     .dressupDefault = 1, .itemCount = 10, .noneItem = 0, .makeupThumb = nullptr, .makeupNoneThumb = nullptr,
     .makeupLayer = nullptr, .dressupLayer = nullptr},
    {.part = LookPart::Latakan, .key = "Latakan", .resetValue = 11, .flushAfter = true, .makeupDefault = 0,
     .dressupDefault = 0, .itemCount = 0, .noneItem = 0, .makeupThumb = nullptr, .makeupNoneThumb = nullptr,
     .makeupLayer = nullptr, .dressupLayer = nullptr},
};
static_assert(std::size(kSavedLook) == kLookPartCount, "one row for every part of the look");
static_assert(
    [] {
        for (size_t i = 0; i < std::size(kSavedLook); ++i)
            if (size_t(kSavedLook[i].part) != i) return false;
        return true;
    }(),
    "the rows stand in the order of their parts");

constexpr const LookRow& lookRow(LookPart part) { return kSavedLook[size_t(part)]; }

// A picture's file name: one of the rows' "%d" patterns filled with an item number.
inline std::string lookPicture(const char* pattern, int item) {
    char name[96];
    std::snprintf(name, sizeof name, pattern, item);
    return name;
}

// Puts every look key back to its reset value, in the table's order, flushing where a row says, and
// clears the mehndi designs and the dress set.
void resetSavedLook();
