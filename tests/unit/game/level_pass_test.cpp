// The level loop's pass on a scripted clock: steps at their tick periods
// between frames, the frightened time in frames, touches between frames,
// the wait after a lost life and the pause.
#include <cstdlib>
#include <vector>

#include "play_fixture.h"
#include "rules/level_pass.h"
#include "rules/play_simulation.h"

namespace {

constexpr long kTickMicros = 5000;

// What the view was asked to do.
int frames_drawn, questions, screenshots, pause_changes, deaths_shown, placements;
bool answer_yes;

PassView counting_view() {
  PassView v;
  v.draw_frame = [] { ++frames_drawn; };
  v.ask_quit = [] { ++questions; return answer_yes; };
  v.take_screenshot = [] { ++screenshots; };
  v.pause_changed = [] { ++pause_changes; };
  v.show_life_lost = [] { ++deaths_shown; };
  v.actors_placed = [] { ++placements; };
  return v;
}

// The game's own way of feeding passes (sleep until the next step or frame,
// then one pass with the time gone by) on the virtual clock.
PassInput current_input;
PassInput read_current_input() { return current_input; }

struct VirtualGame {
  PassFeed feed = virtual_feed(read_current_input);
  PassTimer last;

  VirtualGame() {
    reset_virtual_clock();
    last = start_pass_timer(feed);
  }
  long now() const { return virtual_ticks() * kTickMicros; }  // microseconds
  int frames() const { return virtual_frames(); }

  PassEnd pass(const PassInput& input) {
    current_input = input;
    return next_pass(feed, last, counting_view());
  }
};

PassInput holding_right() {
  PassInput in;
  in.keys.right = true;
  return in;
}

class LevelPass : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    frames_drawn = questions = screenshots = pause_changes = deaths_shown = placements = 0;
    answer_yes = false;
    // Monsters keep going straight: every draw is 0.
    random_source = [] { return 0; };
    map.start_x = map.start_y = 1;
    map.home_x = 10;
    map.home_y = 15;
    map.dot_count = 1;  // a dot that is never there: the maze does not end
    map.monster_count = 1;
  }
};

// Kiv runs along row 1, the monsters along row 15; a power item on Kiv's
// way starts a frightened time. Every step lands on its exact period in
// virtual time, and the frightened time lasts its number of frames.
TEST_F(LevelPass, StepsKeepTheirPeriodsAndTheFrightenedTimeItsFrames) {
  struct Case {
    int difficulty;
    long kiv_ms, monsters_ms;
    int frightened_frames;
  } cases[] = {{0, 40, 75, 300}, {1, 55, 55, 200}, {2, 65, 40, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.difficulty);
    item(4, 1, 5);
    start_maze(c.difficulty);
    VirtualGame game;
    std::vector<long> kiv_steps, monster_steps;
    int frightened_from = -1, frightened_until = -1;
    while (game.now() < 8 * 1000000L) {
      const int kiv_x = play_state.player_x;
      const int monster_x = play_state.monsters[0].x;
      ASSERT_EQ(game.pass(holding_right()), PassEnd::kGoOn);
      if (play_state.player_x != kiv_x) kiv_steps.push_back(game.now());
      if (play_state.monsters[0].x != monster_x) monster_steps.push_back(game.now());
      // The frame of the pass that ate the power item counts as its first.
      if (play_state.frightened_timer != 0 && frightened_from < 0) {
        frightened_from = game.frames() - (play_state.frightened_timer - 1);
      }
      if (play_state.frightened_timer == 0 && frightened_from >= 0 && frightened_until < 0) {
        frightened_until = game.frames();
      }
    }
    ASSERT_GT(kiv_steps.size(), 100u);
    ASSERT_GT(monster_steps.size(), 100u);
    for (std::size_t i = 1; i < kiv_steps.size(); ++i) {
      ASSERT_EQ(kiv_steps[i] - kiv_steps[i - 1], c.kiv_ms * 1000) << "Kiv's step " << i;
    }
    for (std::size_t i = 1; i < monster_steps.size(); ++i) {
      ASSERT_EQ(monster_steps[i] - monster_steps[i - 1], c.monsters_ms * 1000) << "step " << i;
    }
    EXPECT_EQ(kiv_steps[0], c.kiv_ms * 1000);  // the first step after one whole period
    EXPECT_EQ(frightened_until - frightened_from, c.frightened_frames);
    EXPECT_EQ(frames_drawn, game.frames());  // one frame drawn per 60 Hz frame, no more
    frames_drawn = 0;
  }
}

// Kiv and a monster running at each other meet before they can pass, with
// no frame in between, and the meeting is drawn at once.
TEST_F(LevelPass, KivAndAMonsterCrossingBetweenFramesMeet) {
  struct Case {
    int gap;  // pixels between them at the start
    int ticks_per_pass;
  } cases[] = {{25, 1}, {30, 1}, {35, 1}, {30, 11}, {40, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gap);
    start_maze(1);
    play_state.monster_count = 1;
    play_state.lives = 3;
    play_state.player_x = 100;
    play_state.player_y = play_state.monsters[0].y = 20;
    play_state.monsters[0].x = 100 + c.gap;
    play_state.monsters[0].dx = -5;
    frames_drawn = deaths_shown = 0;
    PassClock clock;
    clock.ticks = c.ticks_per_pass;
    for (int pass = 0; pass < 100 && !play_state.awaiting_space; ++pass) {
      level_pass(clock, holding_right(), counting_view());
      // Never past each other: Kiv stays on the left of the monster.
      ASSERT_LT(play_state.player_x, play_state.monsters[0].x);
    }
    EXPECT_EQ(play_state.lives, 2);
    EXPECT_EQ(deaths_shown, 1);
    EXPECT_EQ(frames_drawn, 1);
    EXPECT_LT(std::abs(play_state.player_x - play_state.monsters[0].x), 20);
  }
}

// After a lost life nothing moves until SPACE; the counters run on, so both
// step at once in the first pass after it.
TEST_F(LevelPass, ALostLifeHoldsPlayUntilSpace) {
  start_maze(1);
  play_state.monster_count = 1;
  play_state.lives = 3;
  play_state.player_x = 200;
  play_state.player_y = 20;
  play_state.monsters[0].x = 210;
  play_state.monsters[0].y = 20;
  PassClock tick;
  tick.ticks = 1;
  level_pass(tick, PassInput(), counting_view());
  ASSERT_EQ(play_state.awaiting_space, -1);
  EXPECT_EQ(deaths_shown, 1);

  PassClock long_wait;
  long_wait.ticks = 400;
  long_wait.frames = 120;
  PassInput keys = holding_right();
  keys.quit = keys.screenshot = keys.pause = true;  // none of them counts now
  level_pass(long_wait, keys, counting_view());
  EXPECT_EQ(play_state.player_x, 200);
  EXPECT_EQ(play_state.monsters[0].x, 210);
  EXPECT_EQ(questions + screenshots + pause_changes + placements, 0);

  PassInput space = holding_right();
  space.space = true;
  level_pass(PassClock(), space, counting_view());
  EXPECT_EQ(placements, 1);
  EXPECT_EQ(play_state.awaiting_space, 0);
  EXPECT_EQ(play_state.player_x, 20 + 5);  // from the start tile, one step at once
  EXPECT_EQ(play_state.monsters[0].x, 200 + 5);
  EXPECT_EQ(play_state.player_ticks, 0);
  EXPECT_EQ(play_state.monster_ticks, 0);
}

// P holds everything still, counters and frightened time included, with
// ESC and F10 still answering; P again plays on where it stopped.
TEST_F(LevelPass, PauseKeepsTheCountersStill) {
  start_maze(1);
  VirtualGame game;
  for (int i = 0; i < 7; ++i) game.pass(holding_right());
  play_state.frightened_timer = 10;
  for (int i = 0; i < play_state.monster_count; ++i) play_state.monsters[i].state = kStateFrightened;
  PassInput p;
  p.pause = true;
  level_pass(PassClock(), p, counting_view());
  ASSERT_EQ(play_state.paused, -1);
  EXPECT_EQ(pause_changes, 1);
  const PlayState before = play_state;
  frames_drawn = 0;

  PassInput everything_else = holding_right();
  everything_else.keys = {true, true, true, true};
  everything_else.space = true;
  for (int i = 0; i < 50; ++i) game.pass(everything_else);
  PassInput esc;
  esc.quit = true;
  game.pass(esc);
  PassInput f10;
  f10.screenshot = true;
  game.pass(f10);
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(screenshots, 1);
  EXPECT_EQ(play_state.paused, -1);
  EXPECT_GT(game.frames(), 40);
  EXPECT_EQ(play_state.player_ticks, before.player_ticks);
  EXPECT_EQ(play_state.monster_ticks, before.monster_ticks);
  EXPECT_EQ(play_state.frightened_timer, 10);
  EXPECT_EQ(play_state.player_x, before.player_x);
  EXPECT_EQ(play_state.player_y, before.player_y);
  EXPECT_EQ(play_state.player_move, before.player_move);
  for (int i = 0; i < play_state.monster_count; ++i) {
    EXPECT_EQ(play_state.monsters[i].x, before.monsters[i].x);
    EXPECT_EQ(play_state.monsters[i].state, kStateFrightened);
  }
  EXPECT_EQ(frames_drawn, 0);

  // Kiv's next step comes after just the ticks that were still to run.
  level_pass(PassClock(), p, counting_view());
  EXPECT_EQ(play_state.paused, 0);
  const int still_to_run = play_state.difficulty.player_step_ticks - play_state.player_ticks;
  PassClock tick;
  tick.ticks = 1;
  for (int i = 1; i < still_to_run; ++i) level_pass(tick, holding_right(), counting_view());
  EXPECT_EQ(play_state.player_x, before.player_x);
  level_pass(tick, holding_right(), counting_view());
  EXPECT_EQ(play_state.player_x, before.player_x + 5);
}

TEST_F(LevelPass, QuitAnsweredYesEndsTheGame) {
  start_maze(1);
  PassInput esc;
  esc.quit = true;
  EXPECT_EQ(level_pass(PassClock(), esc, counting_view()), PassEnd::kGoOn);
  answer_yes = true;
  EXPECT_EQ(level_pass(PassClock(), esc, counting_view()), PassEnd::kGameOver);
  EXPECT_EQ(play_state.game_over, -1);
}

}  // namespace
