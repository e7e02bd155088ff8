// Touches, eating monsters, losing lives, wall marks, the frightened time and bonus lives.
#include "play_fixture.h"
#include "rules/player_moves.h"
#include "rules/touches.h"

namespace {

class Touches : public PlayFixture {
 protected:
  // Home is given in tiles, so an eaten monster is expected back at pixel 10 * 20 = 200 both ways.
  void SetUp() override {
    PlayFixture::SetUp();
    map.home_x = 10;
    map.home_y = 10;
  }
  void put_kiv(int x, int y) {
    play_state.player_x = x;
    play_state.player_y = y;
  }
  // Sets place and state alone; the way and sprite keep what they had, which the test of eaten
  // monsters relies on.
  void put_monster(int i, int x, int y, int state) {
    Monster& m = play_state.monsters[i];
    m.x = x;
    m.y = y;
    m.state = state;
  }
};

// Both squares are 20 pixels wide, so they touch while the corners differ by less than 20 on both
// axes. With Kiv on 100 to 119, a monster at 119 shares the last column and one at 120 none; at 81
// it covers up to 100 and touches, at 80 it ends at 99.
TEST_F(Touches, SquaresTouchWhenTheyShareAPixel) {
  struct Case {
    int x, y;
    bool touch;
  } cases[] = {
      {119, 100, true}, {120, 100, false}, {81, 119, true}, {80, 100, false},
      {100, 81, true},  {100, 120, false}, {100, 100, true}, {119, 119, true},
  };
  map.monster_count = 0;
  start_maze();
  put_kiv(100, 100);
  for (const Case& c : cases) {
    put_monster(0, c.x, c.y, kStateNormal);
    EXPECT_EQ(touches_player(0), c.touch) << c.x << "," << c.y;
  }
}

// The order matters because the score depends on the monsters already eaten in the row: the first
// brings 400 on Normal and the second 600, for 1050 with the 50 at the start.
TEST_F(Touches, TwoFrightenedMonstersEatenInOnePassScoreInIndexOrder) {
  map.monster_count = 1;
  start_maze(1);  // two monsters on Normal
  put_kiv(100, 100);
  put_monster(0, 105, 100, kStateFrightened);
  put_monster(1, 100, 95, kStateFrightened);
  play_state.monsters[1].dx = -5;
  play_state.monsters[1].sprite = kMonsterEdible;
  play_state.score = 50;
  EXPECT_EQ(resolve_touch(0), Touch::kMonsterEaten);
  EXPECT_EQ(play_state.score, 50 + 400);
  EXPECT_EQ(resolve_touch(1), Touch::kMonsterEaten);
  EXPECT_EQ(play_state.score, 50 + 400 + 600);
  EXPECT_EQ(play_state.eaten_in_row, 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(play_state.monsters[i].x, 200);
    EXPECT_EQ(play_state.monsters[i].y, 200);
    EXPECT_EQ(play_state.monsters[i].state, kStateNormal);
  }
  // Way and sprite stay as they were.
  EXPECT_EQ(play_state.monsters[1].dx, -5);
  EXPECT_EQ(play_state.monsters[1].sprite, kMonsterEdible);
  EXPECT_EQ(play_state.lives, 4);
}

// Nothing is placed again between the two calls, so the pair must still overlap after a life is
// lost. The last life is not counted down to 0: lives stays at 1 and game_over becomes -1.
TEST_F(Touches, NormalMonsterTakesALifeOrEndsTheGame) {
  map.monster_count = 0;
  start_maze(1);
  play_state.monster_count = 1;
  put_kiv(100, 100);
  put_monster(0, 110, 100, kStateNormal);
  play_state.lives = 2;
  EXPECT_EQ(resolve_touch(0), Touch::kLifeLost);
  EXPECT_EQ(play_state.lives, 1);
  EXPECT_EQ(play_state.game_over, 0);
  EXPECT_EQ(resolve_touch(0), Touch::kLastLifeLost);
  EXPECT_EQ(play_state.lives, 1);
  EXPECT_EQ(play_state.game_over, -1);
}

TEST_F(Touches, LastLifeAndLastDotInTheSamePass) {
  item(5, 5, 1);
  map.dot_count = 1;
  map.monster_count = 0;
  start_maze(1);
  play_state.monster_count = 1;
  play_state.lives = 1;
  put_kiv(100, 100);
  put_monster(0, 100, 90, kStateNormal);
  // This step eats the last dot at (5, 5) and then moves Kiv to x 105. The monster at (100, 90) is
  // 5 and 10 pixels away, so it still touches him.
  step_player({false, false, false, true});
  EXPECT_EQ(resolve_touch(0), Touch::kLastLifeLost);
  // Both ends at once: the loop plays the game-over cue, then the cleared cue,
  // and the game-over flag wins.
  EXPECT_EQ(play_state.dots_left, 0);
  EXPECT_EQ(play_state.game_over, -1);
}

// A mark is stored on the wall and tells on which side of Kiv it lies: 2 left, 4 above, 8 right,
// 16 below. At x 105 the corner divides to column 5, so the marks go around (5, 5).
TEST_F(Touches, MarkWallsAroundKivsTile) {
  // Walls right, left and above tile (5, 5); below is open.
  wall(6, 5);
  wall(4, 5);
  wall(5, 4);
  map.monster_count = 0;
  start_maze();
  play_state.wall_marks[6][5] = 4;  // a later mark replaces an earlier one
  put_kiv(105, 100);                // the corner's tile counts
  mark_walls();
  EXPECT_EQ(play_state.wall_marks[6][5], 8);
  EXPECT_EQ(play_state.wall_marks[4][5], 2);
  EXPECT_EQ(play_state.wall_marks[5][4], 4);
  EXPECT_EQ(play_state.wall_marks[5][6], 0);

  // In a corner of the maze the cells outside read as walls but get no mark.
  wall(1, 0);
  wall(0, 1);
  start_maze();
  put_kiv(0, 0);
  mark_walls();
  EXPECT_EQ(play_state.wall_marks[1][0], 8);
  EXPECT_EQ(play_state.wall_marks[0][1], 16);
  EXPECT_EQ(wall_mark_at(-1, 0), 0);
  EXPECT_EQ(wall_mark_at(0, -1), 0);
}

// Eating sets the timer to 1, not 0, because 0 means that no frightened time runs. With a duration
// of 200, 199 passes bring it to 200 and the next one clears it, which makes 200 passes in all.
TEST_F(Touches, FrightenedTimeRunsOutAfterItsDuration) {
  for (int difficulty = 0; difficulty < 3; ++difficulty) {
    SCOPED_TRACE(difficulty);
    SetUp();
    item(5, 5, 5);
    map.monster_count = 2;
    start_maze(difficulty);
    const int duration = kDifficultyTable[difficulty].frightened_duration;
    put_kiv(100, 100);
    eat_at_player();
    play_state.eaten_in_row = 1;
    int passes = 0;
    // The bound of 1000 ends the loop with a failed check if the timer never gets back to 0.
    while (play_state.frightened_timer != 0 && passes < 1000) {
      advance_frightened_time();
      ++passes;
    }
    EXPECT_EQ(passes, duration);
    EXPECT_EQ(play_state.eaten_in_row, 0);
    for (int i = 0; i < play_state.monster_count; ++i) {
      EXPECT_EQ(play_state.monsters[i].state, kStateNormal);
    }
  }
}

TEST_F(Touches, SecondPowerItemRestartsTheCountButKeepsTheRow) {
  item(5, 5, 5);
  item(6, 5, 6);
  map.monster_count = 1;
  start_maze(1);
  put_kiv(100, 100);
  eat_at_player();
  // The timer stands at 151 here, so a restart to 1 can be told from a count that just runs on.
  for (int n = 0; n < 150; ++n) advance_frightened_time();
  play_state.eaten_in_row = 2;
  put_kiv(120, 100);
  eat_at_player();
  EXPECT_EQ(play_state.frightened_timer, 1);
  EXPECT_EQ(play_state.eaten_in_row, 2);
  for (int n = 0; n < 199; ++n) advance_frightened_time();
  EXPECT_EQ(play_state.frightened_timer, 200);
  advance_frightened_time();
  EXPECT_EQ(play_state.frightened_timer, 0);
}

// The count starts again from the score at the last award, not from a multiple of the threshold.
// On Normal, after an award at 35001, a score of 70001 is exactly 35000 more and gives nothing,
// while 70002 gives a life.
TEST_F(Touches, BonusLifeNeedsMoreThanTheThresholdSinceTheLastOne) {
  struct Case {
    int difficulty, last_bonus, score;
    bool awarded;
  } cases[] = {
      {1, 0, 35000, false}, {1, 0, 35001, true},        {1, 35001, 70001, false},
      {1, 35001, 70002, true}, {0, 0, 20001, true},     {2, 0, 50000, false},
      {2, 0, 50001, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.difficulty << " " << c.last_bonus << " " << c.score);
    apply_difficulty(c.difficulty);
    play_state.lives = 3;
    play_state.last_bonus_score = c.last_bonus;
    play_state.score = c.score;
    EXPECT_EQ(award_bonus_life(), c.awarded);
    EXPECT_EQ(play_state.lives, c.awarded ? 4 : 3);
    EXPECT_EQ(play_state.last_bonus_score, c.awarded ? c.score : c.last_bonus);
  }
}

}  // namespace
