// The fifteen best scores: the table, its file "kiv.hsc", and the rules of
// placing a score, typing a name and writing a row.
#pragma once

#include <cstddef>

constexpr int kHighScoreCount = 15;
constexpr std::size_t kHighScoreEntryBytes = 24;
constexpr std::size_t kHighScoreFileBytes = kHighScoreCount * kHighScoreEntryBytes;  // 360

struct HighScoreEntry {
  int score;      // points of the game
  int level;      // level on which the game ended, from 1
  char name[16];  // NUL-terminated, at most 15 characters
};

// Index 0 is the best. All zero until loaded.
struct HighScoreTable {
  HighScoreEntry entries[kHighScoreCount];
};
extern HighScoreTable high_scores;

// File side: memory image of 360 bytes, entries of score, level (little-endian) and name.
void decode_high_scores(const unsigned char* bytes, std::size_t size, HighScoreTable& table);
void encode_high_scores(const HighScoreTable& table, unsigned char out[kHighScoreFileBytes]);
// Loads "kiv.hsc"; a missing file gives the defaults, anything but a plain
// file is a fatal error.
void load_high_scores();
// Saves the table under a lock shared with other running games: merged first
// with the table on disk (an entry another game saved is kept, one already
// there is not doubled), unless the player reset the table. The game's table
// is then what is on disk. A failure is reported on the console once.
void save_high_scores(bool merge_with_disk = true);
void reset_high_scores();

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
  kNameTurned,    // the letter under the cursor turned to the next or previous (key click)
  kNameDone,      // ENTER
};
// Applies one key of the name entry to `name` (a buffer of `size` bytes):
// `character` is the low byte from the keyboard buffer, the flags are the key states.
NameKey edit_high_score_name(char* name, std::size_t size, int character, bool backspace_down,
                             bool enter_down);

// The name entered without typing, a letter at a time as on a pad: the
// cursor turns the letter under it through kNameLetters, moves on past it or
// goes back. `turning` is true while the cursor stands on the name's last
// letter, false while it stands on the free place after the name.
extern const char kNameLetters[];  // A-Z, 0-9, space and the text font's punctuation
enum NameMove { kNameTurnUp, kNameTurnDown, kNameMoveOn, kNameGoBack };
NameKey move_in_high_score_name(char* name, std::size_t size, bool& turning, NameMove move);
// The letter `step` places from `letter` along kNameLetters, round at the
// ends; from a letter not in it, up starts at the first and down at the last.
char turn_name_letter(char letter, int step);

// The three texts of a table row, each formatted into the path buffer.
const char* format_place_and_name(int place, const char* name);
const char* format_score(int score);
const char* format_level(int level);
