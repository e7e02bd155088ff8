// Kiv's steps: whole-tile moves, the key order at rest, eating on the way, the edge wraps.
#include <vector>

#include "play_fixture.h"
#include "rules/player_moves.h"

namespace {

// The fields run up, down, left, right, so {true, false, false, true} below is up held with right.
constexpr PlayerKeys kUpKey = {true, false, false, false};
constexpr PlayerKeys kDownKey = {false, true, false, false};
constexpr PlayerKeys kLeftKey = {false, false, true, false};
constexpr PlayerKeys kRightKey = {false, false, false, true};

struct Step {
  int x, y, sprite, move;
};

class PlayerMoves : public PlayFixture {
 protected:
  // Leaves Kiv at rest so that the next step_player reads its keys; a move still running would
  // carry on and ignore them.
  void place_kiv(int x, int y) {
    play_state.player_x = x;
    play_state.player_y = y;
    play_state.player_move = kAtRest;
  }
  // Steps build on the state left by earlier calls, so one path may be split over several lists;
  // the trace number counts from 1 within each list.
  void expect_steps(const PlayerKeys& keys, const std::vector<Step>& steps) {
    for (std::size_t n = 0; n < steps.size(); ++n) {
      step_player(keys);
      SCOPED_TRACE(n + 1);
      EXPECT_EQ(play_state.player_x, steps[n].x);
      EXPECT_EQ(play_state.player_y, steps[n].y);
      EXPECT_EQ(play_state.player_sprite, steps[n].sprite);
      EXPECT_EQ(play_state.player_move, steps[n].move);
    }
  }
};

// A step eats at the tile of Kiv's top left corner before it moves him. The first eats (2, 2) at y
// 40 and goes to 35; the second finds 35 / 20 = 1, eats (2, 1) and goes to 30.
TEST_F(PlayerMoves, UpFromFortyFortyEatsTheTileLeftThenTheTileAhead) {
  item(2, 2, 1);
  item(2, 1, 2);
  map.dot_count = 2;
  start_maze();
  place_kiv(40, 40);
  step_player(kUpKey);
  EXPECT_EQ(play_state.items[2][2], kOpenCell);
  EXPECT_EQ(play_state.items[2][1], 2);
  step_player(kUpKey);
  EXPECT_EQ(play_state.items[2][1], kOpenCell);
  EXPECT_EQ(play_state.dots_left, 0);
  // Keys no longer matter once the move runs: the last two steps hold nothing.
  expect_steps({}, {{40, 25, 14, 1}, {40, 20, 15, 0}});
}

TEST_F(PlayerMoves, UpFromFortyFortyPositionsAndFrames) {
  start_maze();
  place_kiv(40, 40);
  expect_steps(kUpKey, {{40, 35, 14, 1}, {40, 30, 15, 1}, {40, 25, 14, 1}, {40, 20, 15, 0}});
}

// Going right, x 45 to 55 still divides to column 2, so the tile ahead waits for a step that
// starts from x 60. That step holds down, which shows that eating does not depend on the way he
// goes next.
TEST_F(PlayerMoves, RightLeavesTheTileAheadUneatenUntilTheNextStep) {
  item(3, 2, 1);
  map.dot_count = 1;
  start_maze();
  place_kiv(40, 40);
  expect_steps(kRightKey, {{45, 40, 10, 4}, {50, 40, 11, 4}, {55, 40, 10, 4}, {60, 40, 11, 0}});
  EXPECT_EQ(play_state.items[3][2], 1);
  step_player(kDownKey);
  EXPECT_EQ(play_state.items[3][2], kOpenCell);
  EXPECT_EQ(play_state.dots_left, 0);
}

TEST_F(PlayerMoves, KeysAtRightAnglesTheFirstThatCanMoveWins) {
  struct Case {
    bool wall_above;
    int x, y, sprite;
  } cases[] = {
      {false, 40, 35, 14},  // both open: up comes first
      {true, 45, 40, 10},   // walled above: right, facing right
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wall_above);
    // gtest runs SetUp once for the whole test, so each case calls it again before it builds its
    // own maze.
    SetUp();
    if (c.wall_above) wall(2, 1);
    start_maze();
    place_kiv(40, 40);
    step_player({true, false, false, true});
    EXPECT_EQ(play_state.player_x, c.x);
    EXPECT_EQ(play_state.player_y, c.y);
    EXPECT_EQ(play_state.player_sprite, c.sprite);
  }
}

// With both keys of an axis held, one step_player call makes two moves. Up eats (2, 2) and goes to
// y 35; down then eats at 35 / 20 = 1, which is (2, 1), and returns to 40. Left and right do the
// same with (1, 2). The sprite is the one set by the second move.
TEST_F(PlayerMoves, OppositeKeysStepThereAndBackEatingBothTiles) {
  item(2, 2, 1);
  item(2, 1, 1);
  item(1, 2, 1);
  map.dot_count = 3;
  start_maze();
  place_kiv(40, 40);
  step_player({true, true, false, false});
  EXPECT_EQ(play_state.player_x, 40);
  EXPECT_EQ(play_state.player_y, 40);
  EXPECT_EQ(play_state.player_sprite, 17);
  EXPECT_EQ(play_state.player_move, kAtRest);
  EXPECT_EQ(play_state.items[2][2], kOpenCell);
  EXPECT_EQ(play_state.items[2][1], kOpenCell);
  step_player({false, false, true, true});
  EXPECT_EQ(play_state.player_x, 40);
  EXPECT_EQ(play_state.player_sprite, 11);
  EXPECT_EQ(play_state.items[1][2], kOpenCell);
  EXPECT_EQ(play_state.dots_left, 0);
}

TEST_F(PlayerMoves, KeyTowardAWallChangesNothing) {
  wall(2, 1);
  item(2, 2, 1);
  start_maze();
  place_kiv(40, 40);
  // Going up uses frames 14 and 15, so 12 can only survive if the refused move leaves the sprite
  // alone. The tile under Kiv stays uneaten too.
  play_state.player_sprite = 12;
  step_player(kUpKey);
  EXPECT_EQ(play_state.player_y, 40);
  EXPECT_EQ(play_state.player_sprite, 12);
  EXPECT_EQ(play_state.player_move, kAtRest);
  EXPECT_EQ(play_state.items[2][2], 1);
}

// A wrap cuts the move short: from y 20 up, the fourth step goes from 5 to 415 and rests there,
// off the tile line. The held key then starts a new move that needs just three steps, 410, 405 and
// 400, to reach the line.
TEST_F(PlayerMoves, EveryEdgeWrapsToRestAndTheNextMoveReachesTheTileLine) {
  struct Case {
    const char* name;
    int x, y;
    PlayerKeys keys;
    std::vector<int> along;  // the coordinate that moves, after each step
  } cases[] = {
      {"up from row 1", 40, 20, kUpKey, {15, 10, 5, 415, 410, 405, 400}},
      {"down from row 20", 40, 400, kDownKey, {405, 410, 415, 5, 10, 15, 20}},
      {"left from column 1", 20, 40, kLeftKey, {15, 10, 5, 415, 410, 405, 400}},
      {"right from column 20", 400, 40, kRightKey, {405, 410, 415, 5, 10, 15, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start_maze();
    place_kiv(c.x, c.y);
    const bool vertical = c.keys.up || c.keys.down;
    for (std::size_t n = 0; n < c.along.size(); ++n) {
      step_player(c.keys);
      EXPECT_EQ(vertical ? play_state.player_y : play_state.player_x, c.along[n]) << "step " << n + 1;
      EXPECT_EQ(vertical ? play_state.player_x : play_state.player_y, vertical ? c.x : c.y);
      // Only a wrap or a tile line leaves Kiv at rest.
      const bool at_rest = n == 3 || n == 6;
      EXPECT_EQ(play_state.player_move == kAtRest, at_rest) << "step " << n + 1;
    }
    // Resting between two tiles after a wrap, the keys across refuse.
    place_kiv(vertical ? 40 : 415, vertical ? 415 : 40);
    // The seven steps ended on a tile line, so Kiv was put back at 415 first to test a turn from
    // the resting place after a wrap.
    step_player(vertical ? kLeftKey : kUpKey);
    EXPECT_EQ(play_state.player_x, vertical ? 40 : 415);
    EXPECT_EQ(play_state.player_y, vertical ? 415 : 40);
  }
}

// The wrap happens at 415, where the corner still divides to column 20, so the item in column 21
// is never reached. At x 5 Kiv rests over the wall in column 0, and the next move must still be
// let through to column 1.
TEST_F(PlayerMoves, TunnelWalledInColumnZeroStillLeadsIntoColumnOne) {
  wall(0, 2);
  item(21, 2, 1);
  map.dot_count = 1;
  start_maze();
  place_kiv(400, 40);
  expect_steps(kRightKey, {{405, 40, 10, 4}, {410, 40, 11, 4}, {415, 40, 10, 4}, {5, 40, 11, 0}});
  EXPECT_EQ(play_state.items[21][2], 1);  // column 21 is never stood on
  expect_steps(kRightKey, {{10, 40, 11, 4}, {15, 40, 10, 4}, {20, 40, 11, 0}});
}

TEST_F(PlayerMoves, EatingScoresByKindAndDifficulty) {
  struct Case {
    int difficulty, kind, value;
    int points, dots_eaten;
    bool frightens;
  } cases[] = {
      {2, 2, 20, 40, 1, false},    // a dot on Hard: value + 20
      {0, 1, 25, 25, 1, false},    // a dot on Easy: the value alone
      {1, 4, 5, 15, 1, false},     // a dot on Normal: value + 10
      {1, 6, 200, 300, 0, true},   // a power item on Normal: value + 100
      {2, 8, 500, 700, 0, true},   // a power item on Hard: value + 200
      {0, 5, 0, 0, 0, true},       // a power item of no value on Easy
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " kind " << c.kind);
    SetUp();
    item(2, 2, c.kind);
    // Kinds count from 1 and item_values from 0, hence the kind - 1.
    map.item_values[c.kind - 1] = static_cast<int16_t>(c.value);
    // Five dots for one item placed, so the count can be seen to drop by one for a dot and to stay
    // at 5 for a power item.
    map.dot_count = 5;
    map.monster_count = 2;
    start_maze(c.difficulty);
    play_state.score = 1000;
    place_kiv(40, 40);
    eat_at_player();
    EXPECT_EQ(play_state.score, 1000 + c.points);
    EXPECT_EQ(play_state.dots_left, 5 - c.dots_eaten);
    EXPECT_EQ(play_state.items[2][2], kOpenCell);
    EXPECT_EQ(play_state.frightened_timer, c.frightens ? 1 : 0);
    for (int i = 0; i < play_state.monster_count; ++i) {
      EXPECT_EQ(play_state.monsters[i].state, c.frightens ? kStateFrightened : kStateNormal);
    }
    eat_at_player();  // a tile is eaten once
    EXPECT_EQ(play_state.score, 1000 + c.points);
  }
}

}  // namespace
