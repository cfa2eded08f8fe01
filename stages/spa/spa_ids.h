#pragma once
// The spa's numbers: its tools, the thumbnails of its tool panel and the steps its hints point at.
namespace spaIds {

// What the finger holds, in the order the tools are drawn.
enum Tool {
    kNoTool = 0,
    kSoap = 1,
    kShower = 2,
    kTowel = 3,
    kCucumber1 = 4,
    kCucumber2 = 5,
    kBrush1 = 6,
    kBrush2 = 7,
    kBrush3 = 8,
    kTweezers = 9,
    kPimpleTool = 10,
    kSteamer = 11,
    kLeftEyePad = 12,
    kRightEyePad = 13,
};
inline constexpr int kToolCount = 13;

// The tool panel's thumbnails, in the order the panel holds them.
enum Thumb {
    kSoapThumb,
    kShowerThumb,
    kTowelThumb,
    kMaskBowl1,
    kBrushThumb1,
    kMaskBowl2,
    kBrushThumb2,
    kMaskBowl3,
    kBrushThumb3,
    kEyePadPlate,
    kLeftEyePadThumb,
    kRightEyePadThumb,
    kTweezersThumb,
    kPimpleToolThumb,
    kCucumberPlate,
    kCucumberThumb1,
    kCucumberThumb2,
    kSteamerThumb,
    kThumbCount,
    kNoThumb = -1,
};

// What the hint hands point at next. Each page starts at its own step; a soap or mask page goes on
// to the shower, the towel and then the next button.
enum class HintStep : int {
    Soap = 1,
    Shower = 2,
    Towel = 3,
    Mask1 = 4,
    Mask2 = 7,
    Mask3 = 10,
    EyePads = 13,
    Tweezers = 14,
    PimpleTool = 15,
    Cucumbers = 16,
    Steamer = 17,
    TowelAfterSteam = 18,
    NextPage = 20,
};

}  // namespace spaIds
