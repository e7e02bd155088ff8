// A finished game's way into the table: insertion, the name entry and the
// high-score screen.
#pragma once

#include <string>

#include "widgets/button.h"

enum HighScoreButton { kScoresExit, kScoresReset, kScoresButtonCount };
extern const ButtonLayout kScoresButtons[kScoresButtonCount];

// After every game: may ask for a name and show the table.
void insert_high_score(int score, int level);
void enter_high_score_name();
void run_high_score_screen();
void draw_high_score_table();

// Watches a kept game's recording, or says in one line why it cannot; the
// application sets it to play's viewer, which the screens below play cannot
// call themselves. While unset, rows are not watched.
extern std::string (*watch_kept_game)(const char* path);
