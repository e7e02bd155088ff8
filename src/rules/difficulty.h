// Every number of the rules that depends on the difficulty, one row a
// difficulty: the game takes the row of Settings.difficulty when it starts.
#pragma once

#include "rules/settings.h"

// An eaten monster scores this many points times (the difficulty + the
// monsters eaten in a row, this one included).
constexpr int kPointsPerMonster = 200;

struct DifficultyRow {
  int lives;
  int frightened_duration;  // frightened time: passes that bring a new 60 Hz frame
  int player_step_ticks;    // 5 ms ticks from one step of Kiv to the next
  int monster_step_ticks;   // 5 ms ticks from one step of the monsters to the next
  int chase_draws;          // a monster at a crossing chases Kiv on one draw in this many
  int extra_monsters;       // on top of the maze's own count
  int dot_bonus;            // points a dot adds to its value
  int power_bonus;          // points a power item adds to its value
  int monster_bonus;        // points an eaten monster adds to those for the monsters eaten in a row
  int bonus_life_score;     // a bonus life once the score has grown by more than this
};
extern const DifficultyRow kDifficultyTable[kDifficultyCount];
