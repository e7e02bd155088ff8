// Play on the virtual clock: the simulation gives exactly what the game's
// pass gives for the same keys and draws, and a play-test of a maze whose
// answer is known comes out exactly.
#include <cstdint>

#include "play_fixture.h"
#include "rules/level_pass.h"
#include "rules/play_simulation.h"
#include "rules/playtest.h"
#include "shell/game_clock.h"

namespace {

constexpr int kRow = 10;
constexpr std::uint64_t kSeed = 7;

// Frames counted at a tick, as the virtual clock counts them.
int frames_at(int tick) { return tick * kFramesPerSecond / kTicksPerSecond; }

// Keys as a function of time: right for 12 s, then left, then up and down
// by turns; SPACE after a lost life, pressed at a frame (when the game reads it).
PassInput scripted_keys(int tick) {
  PassInput in;
  const int second = tick / kTicksPerSecond;
  if (second < 12) in.keys.right = true;
  else if (second < 16) in.keys.left = true;
  else if (second % 2) in.keys.up = true;
  else in.keys.down = true;
  in.space = play_state.awaiting_space && frames_at(tick) > frames_at(tick - 1);
  return in;
}

struct Snapshot {
  int player_x, player_y, player_move, score, dots_left, lives, frightened_timer, game_over;
  int monster_x[kMaxMonsters], monster_y[kMaxMonsters], monster_state[kMaxMonsters];
};

Snapshot take_snapshot() {
  const PlayState& s = play_state;
  Snapshot shot{s.player_x, s.player_y, s.player_move, s.score, s.dots_left,
                s.lives, s.frightened_timer, s.game_over, {}, {}, {}};
  for (int i = 0; i < s.monster_count; ++i) {
    shot.monster_x[i] = s.monsters[i].x;
    shot.monster_y[i] = s.monsters[i].y;
    shot.monster_state[i] = s.monsters[i].state;
  }
  return shot;
}

void expect_same(const Snapshot& a, const Snapshot& b) {
  EXPECT_EQ(a.player_x, b.player_x);
  EXPECT_EQ(a.player_y, b.player_y);
  EXPECT_EQ(a.player_move, b.player_move);
  EXPECT_EQ(a.score, b.score);
  EXPECT_EQ(a.dots_left, b.dots_left);
  EXPECT_EQ(a.lives, b.lives);
  EXPECT_EQ(a.frightened_timer, b.frightened_timer);
  EXPECT_EQ(a.game_over, b.game_over);
  for (int i = 0; i < play_state.monster_count; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(a.monster_x[i], b.monster_x[i]);
    EXPECT_EQ(a.monster_y[i], b.monster_y[i]);
    EXPECT_EQ(a.monster_state[i], b.monster_state[i]);
  }
}

class PlaySimulation : public PlayFixture {
 protected:
  // One corridor with the monsters' home in it: they cannot miss Kiv. A
  // power item on his way is worth a bonus life on Easy.
  void SetUp() override {
    PlayFixture::SetUp();
    for (int x = 0; x < kMazeTiles; ++x)
      for (int y = 0; y < kMazeTiles; ++y) wall(x, y);
    for (int x = 1; x < kMazeTiles - 1; ++x) map.tiles[x][kRow] = kBlankFloor;
    for (int x = 5; x <= 9; ++x) item(x, kRow, 1);
    item(3, kRow, 5);
    map.item_values[4] = 25000;
    map.start_x = 1;
    map.start_y = kRow;
    map.home_x = 15;
    map.home_y = kRow;
    map.monster_count = 2;
    map.dot_count = 99;  // never all eaten: play runs to the time limit or game over
  }
};

// The same keys and draws through the simulation (which wakes only when a
// step or a frame is due) and through the pass called at every 5 ms tick,
// as a loop that never sleeps would: the same state at the end, after a
// monster eaten, a bonus life and lives lost.
TEST_F(PlaySimulation, GivesWhatThePassGivesTickByTick) {
  constexpr int kTicks = 30 * kTicksPerSecond;
  const SimulatedRun run = simulate_game(map, 0, kSeed, scripted_keys, kTicks);
  const Snapshot simulated = take_snapshot();
  EXPECT_GE(run.monsters_eaten, 1);
  EXPECT_GE(run.lives_lost, 2);
  EXPECT_GT(run.score, 25000);  // the power item's bonus life came
  EXPECT_EQ(simulated.lives, 5 + 1 - run.lives_lost);

  // The game's pass, tick by tick, from the same start.
  clear_play_state();
  apply_difficulty(0);
  set_up_level_state(map);
  seed_random_source(kSeed);
  // The simulation's last pass, at run.ticks, was the quit at the time limit.
  ASSERT_TRUE(run.timed_out);
  for (int tick = 1; tick < run.ticks; ++tick) {
    PassClock clock;
    clock.ticks = 1;
    clock.frames = frames_at(tick) - frames_at(tick - 1);
    ASSERT_EQ(level_pass(clock, scripted_keys(tick), PassView()), PassEnd::kGoOn) << tick;
  }
  play_state.game_over = -1;  // as the quit left the simulation
  expect_same(simulated, take_snapshot());
}

// Kiv runs along a corridor eating a dot on every tile; with no monster he
// always clears it in exactly 4 steps a tile and one more for the last dot
// (eaten as he steps off it), a step every step length on each difficulty.
TEST_F(PlaySimulation, AnEmptyCorridorIsClearedInItsLengthTimesKivsPeriod) {
  for (int x = 0; x < kMazeTiles; ++x)
    for (int y = 0; y < kMazeTiles; ++y) wall(x, y);
  constexpr int kLastColumn = 10;
  for (int x = 1; x <= kLastColumn; ++x) item(x, 1, 1);
  map.tiles[1][1] = kStartMarker;
  map.tiles[1][3] = kHomeMarker;  // shut in: no open neighbour
  map.start_x = map.start_y = 1;
  map.home_x = 1;
  map.home_y = 3;
  map.dot_count = kLastColumn - 1;
  constexpr int kSteps = 4 * (kLastColumn - 1) + 1;
  struct Case {
    int difficulty;
    int step_ticks;
  } cases[] = {{0, 8}, {1, 11}, {2, 13}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.difficulty);
    map.monster_count = static_cast<int16_t>(-c.difficulty);  // none in play on any difficulty
    const PlaytestFigures f = playtest_maze(map, c.difficulty, 5, kSeed);
    EXPECT_EQ(f.runs, 5);
    EXPECT_EQ(f.cleared, 5);
    EXPECT_DOUBLE_EQ(f.median_seconds, static_cast<double>(kSteps * c.step_ticks) / kTicksPerSecond);
    EXPECT_EQ(f.lives_lost_per_clear, 0);
    EXPECT_EQ(f.median_score, (kLastColumn - 1) * (20 + 10 * c.difficulty));
  }
}

// A maze that cannot be cleared stops at the time limit, not cleared.
TEST_F(PlaySimulation, ARunStopsAtItsTimeLimit) {
  map.start_x = map.start_y = 1;
  map.monster_count = 0;
  map.dot_count = 1;  // a dot that is not there
  const SimulatedRun run = simulate_game(map, 0, kSeed, scripted_keys, 3 * kTicksPerSecond);
  EXPECT_FALSE(run.cleared);
  EXPECT_TRUE(run.timed_out);
  EXPECT_EQ(run.ticks, 3 * kTicksPerSecond);
}

}  // namespace
