// Touches between Kiv and the monsters, scoring, lives, frightened time and bonus lives.
#include "rules/touches.h"

#include <cstdlib>

#include "rules/play_events.h"
#include "rules/play_state.h"


// Two equal squares overlap when both offsets are under the tile size: 19 pixels apart on each
// axis touches, 20 on either does not.
bool touches_player(int i) {
  const Monster& m = play_state.monsters[i];
  return std::abs(play_state.player_x - m.x) < kTileSize &&
         std::abs(play_state.player_y - m.y) < kTileSize;
}

Touch resolve_touch(int i) {
  if (!touches_player(i)) return Touch::kNone;
  PlayState& s = play_state;
  Monster& m = s.monsters[i];
  if (m.state == kStateFrightened) {
    report_event(PlayEvent::kMonsterEaten);
    // Home again; its way and sprite stay as they were.
    m.x = s.map->home_x * kTileSize;
    m.y = s.map->home_y * kTileSize;
    m.state = kStateNormal;
    // Raised before it is used, so the first monster in a row earns kPointsPerMonster once, the
    // second twice, each on top of the monster bonus.
    ++s.eaten_in_row;
    s.score += s.difficulty.monster_bonus + kPointsPerMonster * s.eaten_in_row;
    mark_walls();
    return Touch::kMonsterEaten;
  }
  if (m.state != kStateNormal) return Touch::kNone;
  mark_walls();
  // With 2 lives one is taken and play goes on. With 1 the game ends and `lives` stays at 1.
  if (s.lives > 1) {
    report_event(PlayEvent::kLifeLost);
    --s.lives;
    return Touch::kLifeLost;
  }
  s.game_over = -1;
  report_event(PlayEvent::kGameOver);
  return Touch::kLastLifeLost;
}

void mark_walls() {
  const int cx = tile_of(play_state.player_x);
  const int cy = tile_of(play_state.player_y);
  if (item_at(cx + 1, cy) == kWallCell) set_wall_mark(cx + 1, cy, kMarkOnRight);
  if (item_at(cx - 1, cy) == kWallCell) set_wall_mark(cx - 1, cy, kMarkOnLeft);
  if (item_at(cx, cy - 1) == kWallCell) set_wall_mark(cx, cy - 1, kMarkOnTop);
  if (item_at(cx, cy + 1) == kWallCell) set_wall_mark(cx, cy + 1, kMarkOnBottom);
}

void advance_frightened_time() {
  PlayState& s = play_state;
  // 0 means no frightened time is running. With a duration of 100, the pass that raises the timer
  // to 101 ends it and also restarts the row of eaten monsters.
  if (s.frightened_timer == 0) return;
  ++s.frightened_timer;
  if (s.frightened_timer <= s.difficulty.frightened_duration) return;
  for (int i = 0; i < s.monster_count; ++i) s.monsters[i].state = kStateNormal;
  s.frightened_timer = 0;
  s.eaten_in_row = 0;
}

bool award_bonus_life() {
  PlayState& s = play_state;
  // The gain must exceed the threshold, not just reach it. The next count starts from the current
  // score: with a threshold of 1000, a life at 1010 puts the next above 2010. One call gives at
  // most one life.
  if (s.score - s.last_bonus_score <= s.difficulty.bonus_life_score) return false;
  report_event(PlayEvent::kBonusLife);
  s.last_bonus_score = s.score;
  ++s.lives;
  return true;
}
