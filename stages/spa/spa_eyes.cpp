#include "stages/spa/spa_eyes.h"

#include "engine/actions/actions.h"
#include "engine/core/sprite.h"

void SpaEyes::close() {
    for (eng::Sprite* part : {closedEyes_, eyelashes_, eyeliner_}) part->stopAllActions();
    closedEyes_->setVisible(true);
    eyelashes_->setVisible(false);
    eyeliner_->setVisible(false);
}

void SpaEyes::blink() {
    for (eng::Sprite* part : {closedEyes_, eyelashes_, eyeliner_}) part->stopAllActions();
    closedEyes_->runAction(eng::RepeatForever::create(eng::Sequence::create(
        {eng::Show::create(), eng::DelayTime::create(0.2), eng::Hide::create(), eng::DelayTime::create(2)})));
    for (eng::Sprite* part : {eyelashes_, eyeliner_})
        part->runAction(eng::RepeatForever::create(eng::Sequence::create(
            {eng::Hide::create(), eng::DelayTime::create(0.2), eng::Show::create(), eng::DelayTime::create(2)})));
}
