// Monster choices: the chase and wander attempts in order, with a scripted random source.
#include "play_fixture.h"
#include "rules/monster_moves.h"

namespace {

enum Way { kRight, kLeft, kDown, kUp };

class MonsterMoves : public PlayFixture {
 protected:
  Monster& monster() { return play_state.monsters[0]; }
  void put_monster(int x, int y, Way way, int state = kStateNormal) {
    map.monster_count = 1;
    start_maze(settings.difficulty);
    Monster& m = monster();
    m.x = x;
    m.y = y;
    m.dx = way == kRight ? 5 : way == kLeft ? -5 : 0;
    m.dy = way == kDown ? 5 : way == kUp ? -5 : 0;
    m.state = state;
  }
  Way way() const {
    const Monster& m = play_state.monsters[0];
    if (m.dx > 0) return kRight;
    if (m.dx < 0) return kLeft;
    return m.dy > 0 ? kDown : kUp;
  }
};

// The example at (100, 100) on Normal, going right, Kiv at (200, 60), chase drawn.
TEST_F(MonsterMoves, ChaseTriesAheadThenUpAndSkipsDown) {
  struct Case {
    bool wall_ahead, wall_above;
    Way expected;
    std::size_t draws;
  } cases[] = {
      {false, false, kRight, 1},
      {true, false, kUp, 1},    // down (5, 6) is open but Kiv is not below
      {true, true, kDown, 2},   // wander: draw 2 makes the first turn, down
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.wall_ahead << c.wall_above);
    SetUp();
    if (c.wall_ahead) wall(6, 5);
    if (c.wall_above) wall(5, 4);
    put_monster(100, 100, kRight);
    play_state.player_x = 200;
    play_state.player_y = 60;
    script({1, 2});  // 1 mod 3 chases; 2 mod 3 is the first turn
    choose_direction(0);
    EXPECT_EQ(way(), c.expected);
    EXPECT_EQ(draws_taken, c.draws);
  }
}

TEST_F(MonsterMoves, ChaseNeverReversesTowardKivBehind) {
  put_monster(100, 100, kRight);
  play_state.player_x = 20;  // straight behind
  play_state.player_y = 100;
  script({1, 0});  // chase drawn, but no attempt applies; wander goes straight on
  choose_direction(0);
  EXPECT_EQ(way(), kRight);
  EXPECT_EQ(draws_taken, 2u);
}

TEST_F(MonsterMoves, ChanceToChaseFollowsTheDifficulty) {
  // Kiv below: a chase turns down, a wander with draw 0 goes straight on.
  struct Case {
    int difficulty, draw;
    Way expected;
  } cases[] = {
      {0, 5, kDown},   // 5 mod 4 is 1
      {1, 5, kRight},  // 5 mod 3 is 2
      {1, 4, kDown},   // 4 mod 3 is 1
      {2, 3, kDown},   // 3 mod 2 is 1
      {2, 4, kRight},  // 4 mod 2 is 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.difficulty << " " << c.draw);
    SetUp();
    settings.difficulty = c.difficulty;
    put_monster(100, 100, kRight);
    play_state.player_x = 100;
    play_state.player_y = 200;
    script({c.draw, 0});
    choose_direction(0);
    EXPECT_EQ(way(), c.expected);
  }
}

TEST_F(MonsterMoves, FrightenedMonstersDrawButNeverChase) {
  put_monster(100, 100, kRight, kStateFrightened);
  play_state.player_x = 100;
  play_state.player_y = 200;
  script({1, 0});
  choose_direction(0);
  EXPECT_EQ(way(), kRight);
  EXPECT_EQ(draws_taken, 2u);

  // A walled first turn draws once more, from two.
  SetUp();
  wall(5, 6);
  put_monster(100, 100, kRight, kStateFrightened);
  play_state.player_y = 200;
  script({1, 2, 1});
  choose_direction(0);
  EXPECT_EQ(way(), kUp);
  EXPECT_EQ(draws_taken, 3u);
}

TEST_F(MonsterMoves, WanderOrderByDraw) {
  struct Case {
    Way going;
    std::vector<int> draws;
    Way expected;
  } cases[] = {
      {kRight, {0, 2}, kDown},      {kRight, {0, 1}, kUp},    {kRight, {0, 0}, kRight},
      {kLeft, {0, 2}, kDown},       {kLeft, {0, 1}, kUp},     {kLeft, {0, 0}, kLeft},
      {kDown, {0, 2}, kLeft},       {kDown, {0, 1}, kRight},  {kDown, {0, 0}, kDown},
      {kUp, {0, 2}, kLeft},         {kUp, {0, 1}, kRight},    {kUp, {0, 0}, kUp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.going << " draw " << c.draws[1]);
    SetUp();
    put_monster(100, 100, c.going);
    play_state.player_x = 300;  // far away; no chase is drawn anyway
    play_state.player_y = 300;
    script(c.draws);
    choose_direction(0);
    EXPECT_EQ(way(), c.expected);
  }
}

TEST_F(MonsterMoves, DeadEndReversesWhateverTheDraws) {
  for (std::vector<int> draws : {std::vector<int>{0, 0}, {0, 1}, {0, 2, 0}, {0, 2, 1}, {1, 2, 1}}) {
    SCOPED_TRACE(draws.size());
    SetUp();
    wall(6, 5);
    wall(5, 4);
    wall(5, 6);
    put_monster(100, 100, kRight);
    play_state.player_x = 200;
    play_state.player_y = 100;
    script(draws);
    choose_direction(0);
    EXPECT_EQ(way(), kLeft);
    EXPECT_EQ(draws_taken, draws.size());
  }
}

TEST_F(MonsterMoves, TheMazeEdgeIsAWallForMonsters) {
  // Column 21, going right, the row open on both sides of the maze: no wrap.
  put_monster(420, 100, kRight);
  play_state.player_x = 500;
  play_state.player_y = 100;
  script({1, 0});  // chasing right would leave the maze
  choose_direction(0);
  EXPECT_EQ(way(), kLeft);
  SetUp();
  put_monster(100, 0, kUp);
  script({0, 0});
  choose_direction(0);
  EXPECT_EQ(way(), kDown);
}

TEST_F(MonsterMoves, StepsChooseOnlyOnTileCornersAndShowTheirState) {
  put_monster(100, 100, kRight, kStateFrightened);
  script({0, 0});
  step_monster(0);
  EXPECT_EQ(monster().x, 105);
  EXPECT_EQ(monster().sprite, 8);
  EXPECT_EQ(draws_taken, 2u);
  monster().state = kStateNormal;
  for (int n = 0; n < 3; ++n) step_monster(0);  // between corners: no draws
  EXPECT_EQ(monster().x, 120);
  EXPECT_EQ(monster().sprite, 6);
  EXPECT_EQ(draws_taken, 2u);
}

TEST_F(MonsterMoves, BoxedInMonsterKeepsItsWay) {
  wall(6, 5);
  wall(4, 5);
  wall(5, 4);
  wall(5, 6);
  put_monster(100, 100, kRight);
  script({0, 0});
  step_monster(0);
  EXPECT_EQ(monster().x, 105);
  EXPECT_EQ(way(), kRight);
}

}  // namespace
