// The fifteen best scores: the table, its file "kiv.hsc", insertion and the screens.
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
void load_high_scores();
void save_high_scores();
void reset_high_scores();

// After every game: may ask for a name and show the table.
void insert_high_score(int score, int level);
void enter_high_score_name();
void run_high_score_screen();
void draw_high_score_table();
