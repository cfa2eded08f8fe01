#pragma once
// The back key inside a stage: the first press opens the exit pop-up over the stage, standing the
// stage still; every press stops the effects and plays the tap sound.
#include "engine/events/key_code.h"

namespace eng {
class Node;
}

// Draw order of the exit pop-up over its parent.
inline constexpr int kExitPopUpZOrder = 500;

// A stage's key handler: acts on the back key only.
void onStageKeyReleased(eng::Node* stageLayer, eng::KeyCode key);
// Opens the exit pop-up on `parent` unless one shows already, then stops all effects and plays
// "tap.mp3". The settings panel's stage-select button calls this with its own layer.
void openExitPopUp(eng::Node* parent);
