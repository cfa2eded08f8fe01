#pragma once
// The full-length bride as dress-up shows her: seventeen layers (back hair, dress, face and its
// makeup, jewellery, front hair) built from the saved look at dress-up's places. Dress-up builds
// her here, and so does the finale, so the bride revealed is the one the child dressed.
#include <array>

#include "app/saved_look.h"
#include "app/screen_factors.h"
#include "stages/dressup/dressup_layout.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng

using BrideLook = std::array<int, kLookPartCount>;

// The saved look as dress-up reads it (each part with its dress-up default).
BrideLook savedBrideLook();

struct DressedBride {
    // The layers an item changes, by category 1 to 8 (both dress sets hold the dress; the hair's is
    // its front layer), and the back hair behind the body.
    std::array<eng::Sprite*, dressupLayout::kCategoryCount + 1> layers{};
    eng::Sprite* backHair = nullptr;
    // What her idle life moves: the face the closed lids hang on, the open eyes' liner and lashes
    // (hidden while she blinks) and the lips (widened when she beams).
    eng::Sprite* face = nullptr;
    eng::Sprite* liner = nullptr;
    eng::Sprite* lashes = nullptr;
    eng::Sprite* lips = nullptr;
};

// Adds the bride of `look` to `parent`, her layers at scale f.m (the back hair at f.sx, f.sy).
DressedBride addDressedBride(eng::Node* parent, const BrideLook& look, const ScreenFactors& f);
