#pragma once
// The layer every stage is: a screen layer that knows the window it is built for and its screen
// factors from the first line of its init(), and whose back key opens the exit pop-up over it.
#include "app/screen_factors.h"
#include "app/screen_layer.h"

namespace stageKit {

class StageLayer : public ScreenLayer {
public:
    void onKeyReleased(eng::KeyCode key, int platformCode) override;

protected:
    // The layer's own init, then the window and its factors; false when the layer could not be made.
    bool initStage();

    ScreenFactors f_;
    eng::Size win_;
};

}  // namespace stageKit
