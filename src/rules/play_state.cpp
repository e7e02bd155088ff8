// The one play state of the run.
#include "rules/play_state.h"

#include <cstring>

PlayState play_state;

// Comes before apply_difficulty, which fills in the row and the lives zeroed here, and before
// set_up_level_state, which supplies the map; simulate_game keeps that order. The random source is
// left alone.
void clear_play_state() {
  PlayState& s = play_state;
  s.map = nullptr;
  s.level = s.score = s.lives = s.last_bonus_score = 0;
  s.difficulty = DifficultyRow{};
  s.player_ticks = 0;
  s.monster_ticks = 0;
  s.player_x = s.player_y = s.player_sprite = s.player_move = 0;
  std::memset(s.monsters, 0, sizeof s.monsters);
  s.monster_count = 0;
  std::memset(s.items, 0, sizeof s.items);
  std::memset(s.wall_marks, 0, sizeof s.wall_marks);
  s.dots_left = s.frightened_timer = s.eaten_in_row = s.game_over = 0;
  s.paused = s.awaiting_space = 0;
}
