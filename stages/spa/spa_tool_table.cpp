// The spa's thirteen tools, one row each: what picks them, how they come into the finger, what each
// move does with them and how they go back.
#include "stages/spa/spa_tool_table.h"

#include <array>
#include <span>

std::span<const Spa::ToolRow> Spa::toolRows() {
    using Row = ToolRow;
    using enum Row::OnPick;
    using spaLayout::kSteamLift;
    using spaLayout::kTweezersTip;
    constexpr unsigned kHand = Row::kStopsHand;
    constexpr unsigned kLoop = Row::kStopsLoopSound;
    constexpr unsigned kRubMarks = Row::kClearsRubMarks;
    constexpr unsigned kFlag = Row::kClearsLoopFlag;
    constexpr unsigned kProbe = Row::kParksProbe;
    constexpr unsigned kWashing = kHand | kLoop | kRubMarks | kFlag | kProbe;
    // In the order the pick-up tests the thumbnails. Each row:
    //   tool, thumbnail, also picked from, picked flag, probe scale, closes eyes, stops all sounds,
    //   grows to, thumbnail on pick, held draw order,
    //   after pick, move, probe offset, tip at left end,
    //   release steps, after release, home through the panel.
    static const std::array<Row, kToolCount> kRows = {{
        {kSoap, kSoapThumb, kNoThumb, 1, 1, true, false, 0, SoapPicture, 25,  //
         nullptr, &Spa::rubSoap, {}, false,                                   //
         kWashing, &Spa::releaseSoap, false},
        {kShower, kShowerThumb, kNoThumb, 0, 1, true, false, 0, Hide, 50,  //
         &Spa::pickShower, &Spa::shower, {}, false,                        //
         kWashing, &Spa::releaseShower, false},
        {kTowel, kTowelThumb, kNoThumb, 0, 1, true, false, 1.2f, ShrinkThenWait, 50,  //
         nullptr, &Spa::towel, {}, false,                                             //
         kHand | kLoop | kFlag | kProbe, nullptr, false},
        {kBrush1, kBrushThumb1, kMaskBowl1, 4, 0.7f, true, true, 1.2f, ShrinkTwice, 20,  //
         nullptr, &Spa::rubMask, {}, false,                                              //
         kWashing, &Spa::releaseBrush, false},
        {kBrush2, kBrushThumb2, kMaskBowl2, 7, 0.7f, true, false, 1.2f, ShrinkTwice, 20,  //
         nullptr, &Spa::rubMask, {}, false,                                               //
         kWashing, &Spa::releaseBrush, false},
        {kBrush3, kBrushThumb3, kMaskBowl3, 10, 0.7f, true, true, 1.2f, ShrinkTwice, 20,  //
         nullptr, &Spa::rubMask, {}, false,                                               //
         kWashing, &Spa::releaseBrush, false},
        {kTweezers, kTweezersThumb, kNoThumb, 15, 0.3f, true, false, 1, Hide, 20,  //
         nullptr, &Spa::pluckHairs, kTweezersTip, false,                           //
         kHand | kLoop | kFlag | kProbe, nullptr, false},
        {kPimpleTool, kPimpleToolThumb, kNoThumb, 16, 0.3f, true, false, 1, Hide, 20,  //
         &Spa::pickPimpleTool, &Spa::squeezePimples, {}, true,                         //
         kLoop | kProbe, &Spa::releasePimpleTool, false},
        {kCucumber1, kCucumberThumb1, kNoThumb, 17, 0, true, false, 1, Hide, 51,  //
         nullptr, &Spa::layCucumber, {}, false,                                   //
         kHand | kLoop | kProbe, nullptr, false},
        {kCucumber2, kCucumberThumb2, kNoThumb, 18, 0, true, false, 1, Hide, 51,  //
         nullptr, &Spa::layCucumber, {}, false,                                   //
         kHand | kLoop | kProbe, nullptr, false},
        {kSteamer, kSteamerThumb, kNoThumb, 19, 1, true, false, 1, Hide, 19,  //
         &Spa::pickSteamer, &Spa::steam, {0, kSteamLift}, false,              //
         kHand | kProbe, &Spa::releaseSteamer, true},
        {kLeftEyePad, kLeftEyePadThumb, kNoThumb, 13, 0, false, false, 1.2f, Hide, 20,  //
         nullptr, &Spa::layEyePad, {}, false,                                           //
         kHand, nullptr, false},
        {kRightEyePad, kRightEyePadThumb, kNoThumb, 14, 0, false, false, 1.2f, Hide, 20,  //
         nullptr, &Spa::layEyePad, {}, false,                                             //
         kHand | kFlag, nullptr, false},
    }};
    return kRows;
}

const Spa::ToolRow& Spa::rowOf(int tool) {
    for (const ToolRow& row : toolRows())
        if (row.tool == tool) return row;
    return toolRows().front();
}
