#pragma once
// The henna as the child left it on each limb, for the finale: each mehndi half puts a picture of its
// limb (skin, design, the reveal canvas over it, shading) here as it hands over, since the half and
// its canvas are gone once another screen opens. A new bride starts without any.
#include "engine/core/ref.h"
#include "engine/render/texture.h"

enum class HennaLimb { Hand, Leg };

void keepHennaSnapshot(HennaLimb limb, eng::Ptr<eng::Texture> picture);
// The limb's last picture; null when its half has not handed over since the last reset.
eng::Texture* hennaSnapshot(HennaLimb limb);
void clearHennaSnapshots();
