#include "app/stage_back_key.h"

#include "app/routing.h"
#include "app/shared_state.h"
#include "engine/core/node.h"
#include "engine/director/director.h"
#include "engine/services/audio.h"
#include "platform/vantora.h"

void onStageKeyReleased(eng::Node* stageLayer, eng::KeyCode key) {
    if (key == eng::KeyCode::Back) openExitPopUp(stageLayer);
}

void openExitPopUp(eng::Node* parent) {
    auto& audio = eng::Audio::instance();
    // Without a pop-up to show, pausing would leave the stage frozen with no way out.
    const LayerFactory makePopUp = exitPopUpFactory();
    if (open_check == 0 && parent && makePopUp) {
        // The pop-up covers the stage: a touch the stage holds (a tool being dragged) ends here, so
        // nothing goes on painting or storing under it.
        eng::Director::instance().eventDispatcher().cancelClaimedTouches(parent);
        Vantora::hideIconAd();
        audio.pauseAllEffects();
        eng::Director::instance().pause();
        audio.pauseBackgroundMusic();
        audio.playEffect("tap.mp3");
        if (eng::Node* popUp = makePopUp()) parent->addChild(popUp, kExitPopUpZOrder);
    }
    audio.stopAllEffects();
    audio.playEffect("tap.mp3");
}
