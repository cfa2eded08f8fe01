#pragma once
// The two halves of the mehndi stage: the hand, opened as stage 4, and the leg, opened from the
// hand's button. Each leads to the other without end.
#include "stages/mehndi/mehndi_half.h"

class HandMahendi : public MehndiHalf {
public:
    HandMahendi() : MehndiHalf(mehndiLayout::kHand) {}
    static eng::Scene* createScene();
};

class Lag_Mahendi : public MehndiHalf {
public:
    Lag_Mahendi() : MehndiHalf(mehndiLayout::kLeg) {}
    static eng::Scene* createScene();
};
