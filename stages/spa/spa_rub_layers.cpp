/*
 * Hides the four rub layers and ends their strokes.
 */
#include "stages/spa/spa_rub_layers.h"

#include "engine/core/sprite.h"

void SpaRubLayers::clear() {
    // Needs all four sprites set; default construction leaves them null.
    for (eng::Sprite* layer : {foam_, masks_[0], masks_[1], masks_[2]}) layer->setVisible(false);
    stroking_ = {};
}
