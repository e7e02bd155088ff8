// A maze's state for play: the difficulty row, the grids built from the tiles, the start tiles.
#include "rules/level_state.h"

#include <initializer_list>

#include "rules/play_state.h"

namespace {
constexpr int kMonsterStartDx = kStepPixels;  // moving right
constexpr int kKivFacingRight = kKivRight;

// The numbers that grow by a step with each step of difficulty.
constexpr int kChaseChanceBase = 4;       // chase with a chance of 1 in (4 - difficulty)
constexpr int kDotBonusPerLevel = 10;
constexpr int kPowerBonusPerLevel = 100;
constexpr int kBonusBase = 20000;
constexpr int kBonusPerLevel = 15000;

constexpr DifficultyRow make_row(int d, int lives, int frightened_duration, int player_step_ticks,
                                 int monster_step_ticks) {
  return {lives,
          frightened_duration,
          player_step_ticks,
          monster_step_ticks,
          kChaseChanceBase - d,
          d,
          kDotBonusPerLevel * d,
          kPowerBonusPerLevel * d,
          kPointsPerMonster * d,
          kBonusBase + kBonusPerLevel * d};
}

}  // namespace

const DifficultyRow kDifficultyTable[kDifficultyCount] = {
    make_row(0, 5, 300, 8, 15),   // Easy: Kiv the faster
    make_row(1, 4, 200, 11, 11),  // Normal
    make_row(2, 3, 100, 13, 8),   // Hard: the monsters the faster
};

bool apply_difficulty(int difficulty) {
  if (difficulty < 0 || difficulty >= kDifficultyCount) return false;
  play_state.difficulty = kDifficultyTable[difficulty];
  play_state.lives = play_state.difficulty.lives;
  play_state.last_bonus_score = 0;
  return true;
}

bool start_tiles_inside(const MapRecord& map) {
  for (int v : {map.home_x, map.home_y, map.start_x, map.start_y}) {
    if (v < 0 || v >= kMazeTiles) return false;
  }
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
  int count = map.monster_count + s.difficulty.extra_monsters;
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
