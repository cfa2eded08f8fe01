// The spa's thirteen tools, one row each: what picks them, how they come into the finger, what each
// move does with them and how they go back.
#include "stages/spa/spa_tool_table.h"

#include <array>

using namespace spaIds;
using namespace spaLayout;

namespace {

using Row = SpaToolRow;
using enum Row::OnPick;
using enum Row::Step;
// Short names for the release bits, so that a row can join several with |. Spa::releaseTool tests
// each bit by itself.
constexpr unsigned kHand = Row::kStopsHand;
// The steamer's row leaves this bit out because SpaSteamer::release stops its sound through
// stopSteam.
constexpr unsigned kLoop = Row::kStopsLoopSound;
// Empties ctx_.rubPoints. The towel's row omits it, so letting the towel go keeps the points.
constexpr unsigned kRubMarks = Row::kClearsRubMarks;
// Tested after kLoop in releaseTool, so the loop is stopped while the flag still has its old
// value.
constexpr unsigned kFlag = Row::kClearsLoopFlag;
// Sends the probe to kProbeAway. Without this bit sendBack is given the probe's present position.
constexpr unsigned kProbe = Row::kParksProbe;
// All five bits, 1 + 2 + 4 + 8 + 16 = 31, for the soap, the shower and the brushes. A bit added
// here changes the release of all of them.
constexpr unsigned kWashing = kHand | kLoop | kRubMarks | kFlag | kProbe;
// Where a brush, the steamer and a pad are held, and the tweezers and the pimple tool.
constexpr eng::Vec2 kHandle{0.5f, 0.3f};
// Differs from kHandle only in x: 0.8 of the picture's width instead of the middle.
constexpr eng::Vec2 kGrip{0.8f, 0.3f};

// A row names what differs from a plain tool (see the defaults in spa_tool_table.h).
constexpr std::array<Row, kToolCount> kRows = {{
    {.tool = kSoap, .picture = "SoapUse.png", .thumbnail = kSoapThumb, .step = Rubbing, .pickedFlag = 1,
     .probeScale = 1, .growTo = 0, .onPick = SoapPicture, .heldZ = 25, .release = kWashing},
    {.tool = kShower, .picture = "ShowerUse.png", .thumbnail = kShowerThumb, .step = Wash, .probeScale = 1,
     .growTo = 0, .heldZ = 50, .release = kWashing},
    {.tool = kTowel, .picture = "Spa_Towel_Use.png", .thumbnail = kTowelThumb, .step = Wash, .probeScale = 1,
     .growTo = 1.2f, .onPick = ShrinkThenWait, .heldZ = 50, .release = kHand | kLoop | kFlag | kProbe},
    {.tool = kCucumber1, .picture = "Spa_use_cucumber.png", .rest = kCucumberRest[0], .thumbnail = kCucumberThumb1,
     .step = Cucumbers, .pickedFlag = 17, .heldZ = 51, .release = kHand | kLoop | kProbe},
    {.tool = kCucumber2, .picture = "Spa_use_cucumber.png", .rest = kCucumberRest[1], .thumbnail = kCucumberThumb2,
     .step = Cucumbers, .pickedFlag = 18, .heldZ = 51, .release = kHand | kLoop | kProbe},
    {.tool = kBrush1, .picture = "Spa_UseBrush1.png", .anchor = kHandle, .thumbnail = kBrushThumb1, .step = Rubbing,
     .alsoPickedFrom = kMaskBowl1, .pickedFlag = 4, .probeScale = 0.7f, .stopsAllSounds = true, .growTo = 1.2f,
     .onPick = ShrinkTwice, .release = kWashing},
    {.tool = kBrush2, .picture = "Spa_UseBrush2.png", .anchor = kHandle, .thumbnail = kBrushThumb2, .step = Rubbing,
     .alsoPickedFrom = kMaskBowl2, .pickedFlag = 7, .probeScale = 0.7f, .growTo = 1.2f, .onPick = ShrinkTwice,
     .release = kWashing},
    {.tool = kBrush3, .picture = "Spa_UseBrush3.png", .anchor = kHandle, .thumbnail = kBrushThumb3, .step = Rubbing,
     .alsoPickedFrom = kMaskBowl3, .pickedFlag = 10, .probeScale = 0.7f, .stopsAllSounds = true, .growTo = 1.2f,
     .onPick = ShrinkTwice, .release = kWashing},
    {.tool = kTweezers, .picture = "Spa_Twizzer_use2.png", .anchor = kGrip, .thumbnail = kTweezersThumb,
     .step = Blemishes, .pickedFlag = 15, .probeScale = 0.3f, .release = kHand | kLoop | kFlag | kProbe},
    {.tool = kPimpleTool, .picture = "Pimple_Use.png", .anchor = kGrip, .thumbnail = kPimpleToolThumb,
     .step = Blemishes, .pickedFlag = 16, .probeScale = 0.3f, .release = kLoop | kProbe},
    {.tool = kSteamer, .picture = "Spa_SteamerUse.png", .anchor = kHandle, .thumbnail = kSteamerThumb,
     .step = Steamer, .pickedFlag = 19, .probeScale = 1, .heldZ = 19, .release = kHand | kProbe,
     .homeThroughPanel = true},
    // The pads keep whatever scale the probe last had.
    {.tool = kLeftEyePad, .picture = "Spa_Left_eyeUse.png", .anchor = kHandle, .rest = kLeftEyePadStart,
     .thumbnail = kLeftEyePadThumb, .step = EyePads, .pickedFlag = 13, .closesEyes = false, .growTo = 1.2f,
     .release = kHand},
    {.tool = kRightEyePad, .picture = "Spa_Right_eyeUse.png", .anchor = kHandle, .rest = kRightEyePadStart,
     .thumbnail = kRightEyePadThumb, .step = EyePads, .pickedFlag = 14, .closesEyes = false, .growTo = 1.2f,
     .release = kHand | kFlag},
}};

// Checks that the row at index i holds tool i + 1, as rowOf relies on; the steamer, at index 10,
// must be tool 11. Two swapped rows fail it, and so does a missing one, since the array then ends
// in a default row holding kNoTool.
constexpr bool inToolOrder() {
    for (size_t i = 0; i < kRows.size(); ++i)
        if (kRows[i].tool != int(i) + 1) return false;
    return true;
}
// Evaluated at compile time, so a misplaced row stops the build instead of giving a tool another
// one's picture and step.
static_assert(inToolOrder(), "rowOf finds a tool's row by its number");

}  // namespace

// A view of the constant table, valid for the whole run. Spa::thumbnailToolAt walks it in this
// order, so where two thumbnails overlap the lower tool number is tried first.
std::span<const SpaToolRow> spaTools::rows() { return kRows; }

// The tool must be 1 to kToolCount, as the index is not checked. Callers turn kNoTool away first:
// onTouchMoved and releaseTool return on it, and onTouchBegan picks only a nonzero tool.
const SpaToolRow& spaTools::rowOf(int tool) { return kRows[size_t(tool - 1)]; }
