// The outer shell that main runs: start-up in text mode, the title screen,
// and shutdown with its closing banner.
#pragma once

#include <string>

// Console lines, library and drivers, high scores, datafiles, the title
// buttons, graphics mode and the shared bitmaps; stops through fatal_error.
void start_up();

// Creates the GAME, MAP EDITOR and EXIT buttons (kept for the whole run).
void create_title_buttons();
// Paints the title picture and buttons and fades in to the title palette.
void draw_title_screen();
// The title loop: GAME and MAP EDITOR run their screens; EXIT or ESC leave.
void run_title_screen();

// Music off, fade out, write "kiv.hsc", shut the library down, print the banner.
void shut_down();
// The closing banner exactly as printed: 71-column centred lines and rules.
std::string closing_banner();
