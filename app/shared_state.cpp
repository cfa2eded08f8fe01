/*
 * Defines the shared globals with their launch values: stage 1, dress set 1, and both mute
 * switches false, meaning audible.
 */
#include "app/shared_state.h"

int Current_level = 1;
int LevelChooseVar = 0;
int DressType = 1;
int currentScreen = 0;
int Mahendd_handNo = 0;
int Mahendd_legNo = 0;
bool isSoundOnOff = false;
bool isMusicOnOff = false;
int open_check = 0;
float StoreiconadX = 0;
float StoreiconadY = 0;
eng::Size ResolutionSize{0, 0};
float Device_Resosultion_Height = 0;
bool isIphone5 = false;
int iphone5_Pos = 0;
