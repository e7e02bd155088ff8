// The palette indices the program draws with, named by their role. Plain
// numbers with no library in sight: the game and the art generator that
// paints the palettes both include this, so the two cannot disagree.
#pragma once

// The game palette (kiv.dat object 6): menus, options, high scores, play, the editor.
constexpr int kFloorColor = 0;         // cleared maze buffer and screen; the name field
constexpr int kDialogInk = 8;          // file selector and alert text
constexpr int kGridColor = 13;         // editor grid and left selection
constexpr int kTextColor = 15;         // the usual text colour
constexpr int kScoreColor = 32;        // the score line of the status panel
constexpr int kDialogPaper = 47;       // file selector and alert background
constexpr int kHighlightColor = 142;   // light bevel edge of buttons, frames, captions
constexpr int kFrameColor = kHighlightColor;  // frames round screens, boxes and fields
constexpr int kShadowColor = 157;      // dark bevel edge of buttons, caption shadows
constexpr int kPanelBackground = 159;  // behind the status panel lines

// The title palette (kiv.dat object 17): the title screen and the credits.
constexpr int kTitleShadow = 48;        // title buttons' dark edge and caption shadow
constexpr int kTitleHighlight = 110;    // title buttons' light edge and caption
constexpr int kCreditsTextColor = 255;  // white
