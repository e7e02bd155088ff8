// The grids built from the tiles, the monster count with its cap, the start tiles,
// and which custom map files are played.
#include "play/game_start.h"
#include "play_fixture.h"

namespace {

using LevelSetup = PlayFixture;

// A tile code maps to a cell by range: up to 700 it is a wall, 701 to 708 give the item kind code
// minus 700 (705 gives 5), and anything higher is open floor. The table probes both sides of each
// boundary as well as a negative code and the largest 16-bit one.
TEST_F(LevelSetup, GridsFromTileCodes) {
  struct Case {
    int code, item;
  } cases[] = {
      {0, kWallCell},    {101, kWallCell}, {699, kWallCell}, {-5, kWallCell},
      {700, kWallCell},  // item kind 0 blocks and is never drawn
      {701, 1},          {704, 4},         {705, 5},         {708, 8},
      {709, kOpenCell},  {713, kOpenCell}, {715, kOpenCell}, {716, kOpenCell},
      {32767, kOpenCell},
  };
  for (std::size_t n = 0; n < std::size(cases); ++n) {
    // Case n gets column n in row 3, so one maze setup checks the whole table.
    map.tiles[n][3] = static_cast<int16_t>(cases[n].code);
  }
  // A leftover mark from an earlier maze, which the setup must wipe.
  play_state.wall_marks[4][4] = 8;
  start_maze();
  for (std::size_t n = 0; n < std::size(cases); ++n) {
    EXPECT_EQ(play_state.items[n][3], cases[n].item) << "code " << cases[n].code;
  }
  EXPECT_EQ(play_state.wall_marks[4][4], 0);
  // One tile beyond either edge reads as a wall on both axes.
  for (int edge : {-1, kMazeTiles}) {
    EXPECT_EQ(item_at(edge, 3), kWallCell);
    EXPECT_EQ(item_at(3, edge), kWallCell);
  }
}

// The difficulty number is added to the map's count and the sum is capped: 19 on Hard makes 21,
// cut to 20. A map count of -1 on Normal comes to 0.
TEST_F(LevelSetup, MonsterCountGetsTheDifficultyBonusUpToTwenty) {
  struct Case {
    int in_map, difficulty, in_play;
  } cases[] = {
      {3, 1, 4}, {19, 2, 20}, {20, 2, 20}, {0, 0, 0}, {0, 1, 1}, {-1, 1, 0}, {18, 2, 20},
  };
  for (const Case& c : cases) {
    map.monster_count = static_cast<int16_t>(c.in_map);
    start_maze(c.difficulty);
    EXPECT_EQ(play_state.monster_count, c.in_play) << c.in_map << " on " << c.difficulty;
  }
}

// Pixel positions are tile numbers times 20, so home tile (3, 4) becomes (60, 80) and start tile
// (7, 8) becomes (140, 160).
TEST_F(LevelSetup, ActorsStartOnTheirTilesAndMovesCarryOver) {
  map.home_x = 3;
  map.home_y = 4;
  map.start_x = 7;
  map.start_y = 8;
  map.monster_count = 2;
  map.dot_count = 9;
  // Four non-default values go in before the setup: the move and the frightened time must survive
  // it, while game over and the eaten count must return to 0.
  play_state.player_move = kMovingUp;
  play_state.frightened_timer = 17;
  play_state.game_over = -1;
  play_state.eaten_in_row = 3;
  start_maze(1);
  // Two monsters from the map plus one for Normal make three in play.
  for (int i = 0; i < 3; ++i) {
    const Monster& m = play_state.monsters[i];
    EXPECT_EQ(m.x, 60);
    EXPECT_EQ(m.y, 80);
    EXPECT_EQ(m.dx, 5);
    EXPECT_EQ(m.dy, 0);
    EXPECT_EQ(m.state, kStateNormal);
    EXPECT_EQ(m.sprite, kMonsterNormal);
  }
  EXPECT_EQ(play_state.player_x, 140);
  EXPECT_EQ(play_state.player_y, 160);
  EXPECT_EQ(play_state.player_sprite, kKivRight);
  EXPECT_EQ(play_state.dots_left, 9);
  EXPECT_EQ(play_state.game_over, 0);
  EXPECT_EQ(play_state.eaten_in_row, 0);
  EXPECT_EQ(play_state.player_move, kMovingUp);
  EXPECT_EQ(play_state.frightened_timer, 17);
}

// Each step up takes something from the player: a life, frightened time, and
// speed against the monsters'. A row is taken whole and clears the bonus score.
TEST_F(LevelSetup, EachStepOfDifficultyFavoursThePlayerLess) {
  for (int d = 0; d < kDifficultyCount; ++d) {
    SCOPED_TRACE(d);
    // Set to non-zero on each round, so that the clearing shows.
    play_state.last_bonus_score = 123;
    ASSERT_TRUE(apply_difficulty(d));
    const DifficultyRow& row = kDifficultyTable[d];
    EXPECT_EQ(play_state.lives, row.lives);
    EXPECT_EQ(play_state.difficulty.frightened_duration, row.frightened_duration);
    EXPECT_EQ(play_state.difficulty.player_step_ticks, row.player_step_ticks);
    EXPECT_EQ(play_state.difficulty.monster_step_ticks, row.monster_step_ticks);
    EXPECT_EQ(play_state.last_bonus_score, 0);
    // Easy has no row before it to compare with.
    if (d == 0) continue;
    const DifficultyRow& easier = kDifficultyTable[d - 1];
    EXPECT_LT(row.lives, easier.lives);
    EXPECT_LT(row.frightened_duration, easier.frightened_duration);
    // Kiv's step length against the monsters' grows: he is slower beside them.
    EXPECT_GT(row.player_step_ticks * easier.monster_step_ticks,
              easier.player_step_ticks * row.monster_step_ticks);
  }
  // Step ticks are the wait between steps, so the smaller number is the faster actor.
  EXPECT_LT(kDifficultyTable[0].player_step_ticks, kDifficultyTable[0].monster_step_ticks)
      << "on Easy Kiv outruns the monsters";
  EXPECT_GT(kDifficultyTable[2].player_step_ticks, kDifficultyTable[2].monster_step_ticks)
      << "on Hard the monsters outrun Kiv";
  // An index just outside the table, at either end, is refused and leaves the lives as they were.
  play_state.lives = 9;
  EXPECT_FALSE(apply_difficulty(kDifficultyCount));
  EXPECT_FALSE(apply_difficulty(-1));
  EXPECT_EQ(play_state.lives, 9);
}

// The corners sit on the extreme valid tiles, 0 and 21, so the first check also proves that both
// limits are inclusive. A size one short of 996 is refused even though the tiles are good.
TEST_F(LevelSetup, CustomMapNeedsAWholeRecordAndTilesInsideTheMaze) {
  map.home_x = 0;
  map.home_y = 21;
  map.start_x = 21;
  map.start_y = 0;
  EXPECT_TRUE(custom_map_playable(996, map));
  EXPECT_FALSE(custom_map_playable(995, map));
  EXPECT_FALSE(custom_map_playable(0, map));
  // Only one coordinate is spoiled at a time, with the nearest value outside 0 to 21, so each of
  // the four must be checked on its own.
  for (int word = 0; word < 4; ++word) {
    for (int16_t bad : {int16_t{-1}, int16_t{22}}) {
      MapRecord damaged = map;
      // The pointers aim into this round's fresh copy, which leaves map itself valid for the next
      // round.
      int16_t* corners[] = {&damaged.home_x, &damaged.home_y, &damaged.start_x, &damaged.start_y};
      *corners[word] = bad;
      EXPECT_FALSE(custom_map_playable(996, damaged)) << "word " << word << " = " << bad;
    }
  }
}

}  // namespace
