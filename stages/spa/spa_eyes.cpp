/*
 * close() swaps the sprites itself; blink() only releases the hold and touches no sprite.
 */
#include "stages/spa/spa_eyes.h"

#include "engine/core/sprite.h"
#include "stages/kit/bride_life.h"

void SpaEyes::close() {
    life_->hold();
    closedEyes_->setVisible(true);
    eyelashes_->setVisible(false);
    eyeliner_->setVisible(false);
}

void SpaEyes::blink() { life_->release(); }
