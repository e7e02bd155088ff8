// The title screen: GAME, MAP EDITOR and EXIT.
#pragma once

#include "widgets/button.h"

enum TitleButton { kTitleGame, kTitleMapEditor, kTitleExit, kTitleButtonCount };
// In the title palette's bevel colours, on the title button face.
extern const ButtonLayout kTitleButtons[kTitleButtonCount];

// Creates the GAME, MAP EDITOR and EXIT buttons (kept for the whole run).
void create_title_buttons();
// Paints the title picture and buttons and fades in to the title palette.
void draw_title_screen();
// The title loop: GAME and MAP EDITOR run their screens; EXIT or ESC leave.
void run_title_screen();
