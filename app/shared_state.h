#pragma once
// Process-wide game state shared by every screen and stage. Nothing here is saved; a new launch
// starts from the initial values. Only the engine's main thread reads or writes these.
#include "engine/math/vec2.h"

// Stage shown or played: 1 spa, 2 makeup, 3 dress-up, 4 mehndi.
extern int Current_level;
// Stage the between-stage loading screen opens next.
extern int LevelChooseVar;
// Chosen dress set, 1 or 2.
extern int DressType;
// Page or category the current stage's paged panel shows.
extern int currentScreen;
// Chosen hand and leg mehndi designs.
extern int Mahendd_handNo;
extern int Mahendd_legNo;
// true: sound effects muted / background music silenced. They only pick icons; muting itself
// goes through the audio volumes.
extern bool isSoundOnOff;
extern bool isMusicOnOff;
// 1 while the exit pop-up shows.
extern int open_check;
// Where the current scene placed the icon ad, in design units before the screen factors.
extern float StoreiconadX;
extern float StoreiconadY;
// The device's drawing surface in pixels, taken at launch, and its height.
extern eng::Size ResolutionSize;
extern float Device_Resosultion_Height;
// Tall-screen flag and offset; launch sets them to false and 0 and nothing changes them.
extern bool isIphone5;
extern int iphone5_Pos;
