// The spa's thirteen tools, one row each: what picks them, how they come into the finger, what each
// move does with them and how they go back.
#include "stages/spa/spa_tool_table.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <span>

std::span<const Spa::ToolRow> Spa::toolRows() {
    using Row = ToolRow;
    using enum Row::OnPick;
    using enum Row::Step;
    constexpr unsigned kHand = Row::kStopsHand;
    constexpr unsigned kLoop = Row::kStopsLoopSound;
    constexpr unsigned kRubMarks = Row::kClearsRubMarks;
    constexpr unsigned kFlag = Row::kClearsLoopFlag;
    constexpr unsigned kProbe = Row::kParksProbe;
    constexpr unsigned kWashing = kHand | kLoop | kRubMarks | kFlag | kProbe;
    // In the order the pick-up tests the thumbnails; a row names what differs from a plain tool (see
    // the defaults in spa_tool_table.h).
    static const std::array<Row, kToolCount> kRows = {{
        {.tool = kSoap, .thumbnail = kSoapThumb, .step = Rubbing, .pickedFlag = 1, .probeScale = 1, .growTo = 0,
         .onPick = SoapPicture, .heldZ = 25, .release = kWashing},
        {.tool = kShower, .thumbnail = kShowerThumb, .step = Wash, .probeScale = 1, .growTo = 0, .heldZ = 50,
         .release = kWashing},
        {.tool = kTowel, .thumbnail = kTowelThumb, .step = Wash, .probeScale = 1, .growTo = 1.2f,
         .onPick = ShrinkThenWait, .heldZ = 50, .release = kHand | kLoop | kFlag | kProbe},
        {.tool = kBrush1, .thumbnail = kBrushThumb1, .step = Rubbing, .alsoPickedFrom = kMaskBowl1, .pickedFlag = 4,
         .probeScale = 0.7f, .stopsAllSounds = true, .growTo = 1.2f, .onPick = ShrinkTwice, .release = kWashing},
        {.tool = kBrush2, .thumbnail = kBrushThumb2, .step = Rubbing, .alsoPickedFrom = kMaskBowl2, .pickedFlag = 7,
         .probeScale = 0.7f, .growTo = 1.2f, .onPick = ShrinkTwice, .release = kWashing},
        {.tool = kBrush3, .thumbnail = kBrushThumb3, .step = Rubbing, .alsoPickedFrom = kMaskBowl3, .pickedFlag = 10,
         .probeScale = 0.7f, .stopsAllSounds = true, .growTo = 1.2f, .onPick = ShrinkTwice, .release = kWashing},
        {.tool = kTweezers, .thumbnail = kTweezersThumb, .step = Blemishes, .pickedFlag = 15, .probeScale = 0.3f,
         .release = kHand | kLoop | kFlag | kProbe},
        {.tool = kPimpleTool, .thumbnail = kPimpleToolThumb, .step = Blemishes, .pickedFlag = 16, .probeScale = 0.3f,
         .release = kLoop | kProbe},
        {.tool = kCucumber1, .thumbnail = kCucumberThumb1, .step = Cucumbers, .pickedFlag = 17, .heldZ = 51,
         .release = kHand | kLoop | kProbe},
        {.tool = kCucumber2, .thumbnail = kCucumberThumb2, .step = Cucumbers, .pickedFlag = 18, .heldZ = 51,
         .release = kHand | kLoop | kProbe},
        {.tool = kSteamer, .thumbnail = kSteamerThumb, .step = Steamer, .pickedFlag = 19, .probeScale = 1, .heldZ = 19,
         .release = kHand | kProbe, .homeThroughPanel = true},
        // The pads keep whatever scale the probe last had.
        {.tool = kLeftEyePad, .thumbnail = kLeftEyePadThumb, .step = EyePads, .pickedFlag = 13, .closesEyes = false,
         .growTo = 1.2f, .release = kHand},
        {.tool = kRightEyePad, .thumbnail = kRightEyePadThumb, .step = EyePads, .pickedFlag = 14, .closesEyes = false,
         .growTo = 1.2f, .release = kHand | kFlag},
    }};
    return kRows;
}

const Spa::ToolRow& Spa::rowOf(int tool) {
    for (const ToolRow& row : toolRows())
        if (row.tool == tool) return row;
    // Only a tool of the table is ever picked; any other number is a programming error.
    std::fprintf(stderr, "spa: no tool row for tool %d\n", tool);
    std::abort();
}
