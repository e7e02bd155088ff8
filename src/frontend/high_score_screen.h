// The rules behind the high-score insertion and name entry, and the row texts.
#pragma once

#include <cstddef>

#include "frontend/high_scores.h"

constexpr int kHighScoreNameMax = 14;  // characters name entry accepts

// True when the score beats place 15 (an equal score does not).
bool high_score_qualifies(const HighScoreTable& table, int score);
// Makes room below every equal or better score, drops place 15 and stores
// score and level; returns the new index, or -1 when the score does not qualify.
// The name of the new entry is left to the caller.
int place_high_score(HighScoreTable& table, int score, int level);

// What one key did to the name being typed.
enum NameKey {
  kNameUnchanged,
  kNameAppended,  // a printable character was added (key click)
  kNameErased,    // BACKSPACE took the last one off (key click)
  kNameDone,      // ENTER
};
// Applies one key of the name entry to `name` (a buffer of `size` bytes):
// `character` is the low byte from the keyboard buffer, the flags are the key states.
NameKey edit_high_score_name(char* name, std::size_t size, int character, bool backspace_down,
                             bool enter_down);

// The three texts of a table row, each formatted into the path buffer.
const char* format_place_and_name(int place, const char* name);
const char* format_score(int score);
const char* format_level(int level);
