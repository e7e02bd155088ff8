// Monster movement: chase and wander choices, all drawn from the one random source.
#include "rules/monster_moves.h"

#include "rules/actor_sprites.h"
#include "rules/play_state.h"
#include "rules/random_source.h"

namespace {

constexpr int kChaseDraw = 1;
constexpr int kWanderChoices = 3;
constexpr int kFirstTurnDraw = 2;
constexpr int kSecondTurnDraw = 1;

bool try_move(int i, int dx, int dy) {
  Monster& m = play_state.monsters[i];
  if (item_at(tile_of(m.x) + dx, tile_of(m.y) + dy) == kWallCell) return false;
  m.dx = dx * kStepPixels;
  m.dy = dy * kStepPixels;
  return true;
}

using Attempt = bool (*)(int);

// Attempts by the way a monster is going.
struct Ways {
  Attempt first_turn, second_turn, straight, back;
};
constexpr Ways kGoingRight = {try_down, try_up, try_right, try_left};
constexpr Ways kGoingLeft = {try_down, try_up, try_left, try_right};
constexpr Ways kGoingDown = {try_left, try_right, try_down, try_up};
constexpr Ways kGoingUp = {try_left, try_right, try_up, try_down};

const Ways& ways_of(const Monster& m) {
  if (m.dx > 0) return kGoingRight;
  if (m.dx < 0) return kGoingLeft;
  if (m.dy > 0) return kGoingDown;
  return kGoingUp;
}

// The directions toward Kiv, never back the way the monster came.
bool chase(int i) {
  const Monster& m = play_state.monsters[i];
  const int px = play_state.player_x;
  const int py = play_state.player_y;
  if (m.dx != 0) {
    if (m.dx > 0 ? (m.x < px && try_right(i)) : (m.x > px && try_left(i))) return true;
    if (m.y < py && try_down(i)) return true;
    if (m.y > py && try_up(i)) return true;
  } else {
    if (m.dy > 0 ? (m.y < py && try_down(i)) : (m.y > py && try_up(i))) return true;
    if (m.x < px && try_right(i)) return true;
    if (m.x > px && try_left(i)) return true;
  }
  return false;
}

bool wander(int i) {
  const Ways& ways = ways_of(play_state.monsters[i]);
  int r = random_below(kWanderChoices);
  if (r == kFirstTurnDraw) {
    if (ways.first_turn(i)) return true;
    r = random_below(2);
  }
  if (r == kSecondTurnDraw && ways.second_turn(i)) return true;
  if (ways.straight(i)) return true;
  return ways.back(i);
}

}  // namespace

bool try_up(int i) { return try_move(i, 0, -1); }
bool try_down(int i) { return try_move(i, 0, 1); }
bool try_left(int i) { return try_move(i, -1, 0); }
bool try_right(int i) { return try_move(i, 1, 0); }

void choose_direction(int i) {
  // The chase draw is made at every choice, frightened or not.
  const int r = random_below(play_state.difficulty.chase_draws);
  if (r == kChaseDraw && play_state.monsters[i].state != kStateFrightened && chase(i)) return;
  // When every attempt fails the monster keeps its way, wall or not.
  wander(i);
}

void step_monster(int i) {
  Monster& m = play_state.monsters[i];
  m.sprite = m.state == kStateFrightened ? kMonsterEdible : kMonsterNormal;
  if (m.x % kTileSize == 0 && m.y % kTileSize == 0) choose_direction(i);
  m.x += m.dx;
  m.y += m.dy;
}

void step_monsters() {
  for (int i = 0; i < play_state.monster_count; ++i) step_monster(i);
}
