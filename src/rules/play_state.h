// Everything in play: the maze, score and lives, step timing, Kiv, the monsters
// and the two grids built from the maze. One record for the whole run.
#pragma once

#include "maze/kiv_move.h"
#include "maze/map_record.h"
#include "rules/actor_sprites.h"
#include "rules/difficulty.h"

// Kiv's move in progress (player_move).
enum PlayerMove { kAtRest = 0, kMovingUp = 1, kMovingDown = 2, kMovingLeft = 3, kMovingRight = 4 };

// Monster states.
constexpr int kStateNormal = 0;
constexpr int kStateFrightened = 2;

// items[x][y]: what a cell holds in play.
constexpr int kWallCell = 0;
constexpr int kOpenCell = -1;

// wall_marks[x][y]: which side of Kiv's tile a marked wall lies on.
constexpr int kMarkOnLeft = 2;
constexpr int kMarkOnTop = 4;
constexpr int kMarkOnRight = 8;
constexpr int kMarkOnBottom = 16;

struct Monster {
  int x;       // left edge, maze pixels
  int y;       // top edge, maze pixels
  int dx;      // -5, 0 or 5 per step
  int dy;      // -5, 0 or 5 per step
  int state;   // kStateNormal or kStateFrightened
  int sprite;  // kiv2.dat object drawn for it
};

struct PlayState {
  const MapRecord* map;  // not owned: a decoded built-in maze or the editor's working copy
  int level;             // 0 to 25; shown as level + 1
  int score;
  int lives;             // including the one in play
  int last_bonus_score;  // score when the last bonus life came
  DifficultyRow difficulty;  // the row of the difficulty in play
  int player_ticks;   // 5 ms ticks since Kiv's last step
  int monster_ticks;  // 5 ms ticks since the monsters' last step
  int player_x, player_y;
  int player_sprite;
  int player_move;  // PlayerMove
  Monster monsters[kMaxMonsters];
  int monster_count;  // in play; 0 or less means none
  int items[kMazeTiles][kMazeTiles];       // [column][row]
  int wall_marks[kMazeTiles][kMazeTiles];  // [column][row]
  int dots_left;
  int frightened_timer;  // 0, or passes since the last power item (from 1)
  int eaten_in_row;      // monsters eaten in this frightened time
  int game_over;         // -1 when the game ends
  int paused;            // -1 while P holds play still
  int awaiting_space;    // -1 after a lost life, until SPACE
};
extern PlayState play_state;

// Every field back to 0, as at program start.
void clear_play_state();

// Grid cells outside the maze read as a wall and are never written.
inline bool in_maze(int x, int y) { return x >= 0 && x < kMazeTiles && y >= 0 && y < kMazeTiles; }
inline int item_at(int x, int y) { return in_maze(x, y) ? play_state.items[x][y] : kWallCell; }
inline int wall_mark_at(int x, int y) { return in_maze(x, y) ? play_state.wall_marks[x][y] : 0; }
inline void set_item(int x, int y, int value) {
  if (in_maze(x, y)) play_state.items[x][y] = value;
}
inline void set_wall_mark(int x, int y, int value) {
  if (in_maze(x, y)) play_state.wall_marks[x][y] = value;
}
