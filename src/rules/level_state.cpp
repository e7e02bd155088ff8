// A maze's state for play: the difficulty row, the grids built from the tiles, the start tiles.
#include "rules/level_state.h"

#include "rules/play_state.h"
#include "rules/settings.h"

namespace {
constexpr int kMonsterStartDx = kStepPixels;  // moving right
constexpr int kKivFacingRight = kKivRight;
}  // namespace

const DifficultyRow kDifficultyTable[kDifficultyCount] = {
    {5, 300, 7, 14},   // Easy: Kiv the faster
    {4, 200, 10, 10},  // Normal
    {3, 100, 12, 7},   // Hard: the monsters the faster
};

bool apply_difficulty(int difficulty) {
  if (difficulty < 0 || difficulty >= kDifficultyCount) return false;
  const DifficultyRow& row = kDifficultyTable[difficulty];
  play_state.lives = row.lives;
  play_state.frightened_duration = row.frightened_duration;
  play_state.player_period = row.player_period;
  play_state.monster_period = row.monster_period;
  play_state.last_bonus_score = 0;
  return true;
}

void start_level_state(const MapRecord& map) {
  PlayState& s = play_state;
  s.map = &map;
  s.player_ticks = 0;
  s.monster_ticks = 0;
  s.dots_left = map.dot_count;
  s.game_over = 0;
  s.paused = 0;
  s.awaiting_space = 0;
  s.eaten_in_row = 0;
  int count = map.monster_count + settings.difficulty;
  s.monster_count = count > kMaxMonsters ? kMaxMonsters : count;
}

void build_grids() {
  PlayState& s = play_state;
  for (int x = 0; x < kMazeTiles; ++x) {
    for (int y = 0; y < kMazeTiles; ++y) {
      const int code = s.map->tiles[x][y];
      // Item kind 0 (code 700) is never drawn and blocks like a wall.
      if (blocks_in_play(code)) {
        s.items[x][y] = kWallCell;
      } else if (code <= kLastPowerItem) {
        s.items[x][y] = code - kItemKindZero;
      } else {
        s.items[x][y] = kOpenCell;
      }
      s.wall_marks[x][y] = 0;
    }
  }
}

void put_actors_on_start_tiles() {
  PlayState& s = play_state;
  for (int i = 0; i < s.monster_count; ++i) {
    Monster& m = s.monsters[i];
    m.x = s.map->home_x * kTileSize;
    m.y = s.map->home_y * kTileSize;
    m.dx = kMonsterStartDx;
    m.dy = 0;
    m.sprite = kMonsterNormal;
    m.state = kStateNormal;
  }
  s.player_x = s.map->start_x * kTileSize;
  s.player_y = s.map->start_y * kTileSize;
  s.player_sprite = kKivFacingRight;
}

void set_up_level_state(const MapRecord& map) {
  start_level_state(map);
  put_actors_on_start_tiles();
  build_grids();
}
