// Kiv's movement and eating.
#include "rules/player_moves.h"

#include "maze/kiv_move.h"
#include "rules/play_events.h"
#include "rules/play_state.h"

namespace {

// Kiv moves 5 pixels a step, so the two frames alternate: going right, x = 20 shows object 10 and
// x = 25 shows 11.
constexpr int kFrameSwitch = 10;  // first frame on multiples of 10, second otherwise

struct Direction {
  int move;         // PlayerMove
  int dx, dy;       // one of them -1 or 1
  int first_frame;  // kiv2.dat object of the first frame
};
constexpr Direction kUp = {kMovingUp, 0, -1, kKivUp};
constexpr Direction kDown = {kMovingDown, 0, 1, kKivDown};
constexpr Direction kLeft = {kMovingLeft, -1, 0, kKivLeft};
constexpr Direction kRight = {kMovingRight, 1, 0, kKivRight};

// Shared by all four directions: `along` refers to the coordinate that moves, so step_along
// changes the play state through it, while `across` must sit on a tile line. Off that line the
// call changes nothing, and a move in progress stays as it was.
void move_player(const Direction& d) {
  PlayState& s = play_state;
  const bool vertical = d.dy != 0;
  int& along = vertical ? s.player_y : s.player_x;
  const int across = vertical ? s.player_x : s.player_y;
  // Turns happen only on a tile line.
  if (across % kTileSize != 0) return;
  s.player_move = d.move;
  // The tile ahead is tested only from a tile line; between lines Kiv is already on the way into a
  // tile found open.
  if (along % kTileSize == 0 &&
      item_at(tile_of(s.player_x) + d.dx, tile_of(s.player_y) + d.dy) == kWallCell) {
    s.player_move = kAtRest;
    return;
  }
  s.player_sprite = along % kFrameSwitch == 0 ? d.first_frame : d.first_frame + 1;
  // Eating precedes the step, so it takes the item of the tile Kiv stands on before moving, and a
  // move stopped by a wall eats nothing.
  eat_at_player();
  if (step_along(along, vertical ? d.dy : d.dx)) s.player_move = kAtRest;
}

}  // namespace

void move_player_up() { move_player(kUp); }
void move_player_down() { move_player(kDown); }
void move_player_left() { move_player(kLeft); }
void move_player_right() { move_player(kRight); }

void eat_at_player() {
  PlayState& s = play_state;
  const int cx = tile_of(s.player_x);
  const int cy = tile_of(s.player_y);
  const int v = item_at(cx, cy);
  // Kinds count from 1, so kind 3 scores item_values[2]. Walls (0) and open cells (-1) match
  // neither branch. Only dots lower dots_left, so a maze can be cleared with power items left.
  if (v >= 1 && v <= kLastDotKind) {
    set_item(cx, cy, kOpenCell);
    --s.dots_left;
    report_event(PlayEvent::kDotEaten);
    s.score += s.map->item_values[v - 1] + s.difficulty.dot_bonus;
  } else if (v > kLastDotKind && v <= kLastPowerKind) {
    set_item(cx, cy, kOpenCell);
    // A further power item during the frightened time starts the count again from 1, since 0 means
    // none is running.
    s.frightened_timer = 1;
    s.score += s.map->item_values[v - 1] + s.difficulty.power_bonus;
    report_event(PlayEvent::kPowerItem);
    for (int i = 0; i < s.monster_count; ++i) s.monsters[i].state = kStateFrightened;
  }
}

void step_player(const PlayerKeys& keys) {
  switch (play_state.player_move) {
    case kAtRest:
      // Each held key is tried on its own, seeing what the ones before did.
      if (keys.up) move_player_up();
      if (keys.down) move_player_down();
      if (keys.left) move_player_left();
      if (keys.right) move_player_right();
      break;
    case kMovingUp: move_player_up(); break;
    case kMovingDown: move_player_down(); break;
    case kMovingLeft: move_player_left(); break;
    case kMovingRight: move_player_right(); break;
    default: break;
  }
}
