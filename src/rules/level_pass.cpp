// One pass of the level loop: the rules, with the screen reached only through the view.
#include "rules/level_pass.h"

#include <algorithm>
#include <climits>

#include "rules/level_state.h"
#include "rules/monster_moves.h"
#include "rules/play_events.h"
#include "rules/play_state.h"
#include "rules/touches.h"

namespace {

// A counter never needs to count further than this: anything past a step's
// length is dropped at the step.
constexpr int kTickCountLimit = 1 << 20;

// A view's call sees the events raised before it already handed over.
void call(const PassView& view, void (*f)()) {
  hand_over_events(view.event);
  if (f) f();
}

// The counters run on (while play goes on, and while a lost life's message waits).
void count_ticks(int ticks) {
  PlayState& s = play_state;
  s.player_ticks = std::min(s.player_ticks + ticks, kTickCountLimit);
  s.monster_ticks = std::min(s.monster_ticks + ticks, kTickCountLimit);
}

bool anyone_meets_kiv() {
  for (int i = 0; i < play_state.monster_count; ++i) {
    if (touches_player(i)) return true;
  }
  return false;
}

// Play ends once the last counted dot is eaten.
bool maze_cleared() {
  if (play_state.dots_left != 0) return false;
  report_event(PlayEvent::kMazeCleared);
  return true;
}

// Ticks until the next step falls due (0 when one is due now).
int ticks_to_next_step() {
  const PlayState& s = play_state;
  const int player = s.difficulty.player_step_ticks - s.player_ticks;
  const int monsters = s.difficulty.monster_step_ticks - s.monster_ticks;
  return std::max(0, std::min(player, monsters));
}

// The pass itself; level_pass hands over the events it leaves.
PassEnd run_pass(const PassClock& clock, const PassInput& input, const PassView& view) {
  PlayState& s = play_state;
  if (s.awaiting_space) {
    if (!input.space) {
      count_ticks(clock.ticks);
      return PassEnd::kGoOn;
    }
    s.awaiting_space = 0;
    put_actors_on_start_tiles();
    call(view, view.actors_placed);
    if (maze_cleared()) return PassEnd::kMazeCleared;
  }

  if (input.quit) {
    hand_over_events(view.event);
    if (view.ask_quit && view.ask_quit()) {
      s.game_over = -1;
      return PassEnd::kGameOver;
    }
  } else if (input.screenshot) {
    call(view, view.take_screenshot);
  }
  if (input.pause) {
    s.paused = s.paused ? 0 : -1;
    call(view, view.pause_changed);
  }
  // Paused, nothing runs on: not the steps, not their counters, not the frightened time.
  if (s.paused) return PassEnd::kGoOn;

  count_ticks(clock.ticks);
  if (s.player_ticks >= s.difficulty.player_step_ticks) {
    step_player(input.keys);
    s.player_ticks = 0;
  }
  if (s.monster_ticks >= s.difficulty.monster_step_ticks) {
    step_monsters();
    s.monster_ticks = 0;
  }
  if (clock.frames > 0) advance_frightened_time();
  // A touch between two frames is drawn at once, so the player sees the meeting.
  if (clock.frames > 0 || anyone_meets_kiv()) call(view, view.draw_frame);

  // Touches are tested after every step, not only at frames: each actor moves
  // at most 5 pixels a pass, so Kiv and a monster cannot pass through each other.
  for (int i = 0; i < s.monster_count; ++i) {
    if (resolve_touch(i) == Touch::kLifeLost) {
      // Everyone goes back to the start tiles once SPACE is pressed; the
      // other monsters meet Kiv there, if at all, in the passes after.
      s.awaiting_space = -1;
      call(view, view.show_life_lost);
      return PassEnd::kGoOn;
    }
  }
  if (maze_cleared()) return s.game_over == -1 ? PassEnd::kGameOver : PassEnd::kMazeCleared;
  if (s.game_over == -1) return PassEnd::kGameOver;
  if (award_bonus_life()) call(view, view.bonus_life);
  return PassEnd::kGoOn;
}

}  // namespace

PassEnd level_pass(const PassClock& clock, const PassInput& input, const PassView& view) {
  const PassEnd end = run_pass(clock, input, view);
  hand_over_events(view.event);
  return end;
}

PassTimer start_pass_timer(const PassFeed& feed) {
  PassTimer timer;
  timer.tick = feed.ticks();
  timer.frame = feed.frames();
  return timer;
}

PassEnd next_pass(const PassFeed& feed, PassTimer& last, const PassView& view) {
  const PlayState& s = play_state;
  const bool held = s.paused || s.awaiting_space;
  feed.sleep_until(held ? INT_MAX : last.tick + ticks_to_next_step(), last.frame + 1);
  PassClock clock;
  const int now_tick = feed.ticks();
  const int now_frame = feed.frames();
  clock.ticks = now_tick - last.tick;
  clock.frames = now_frame - last.frame;
  last.tick = now_tick;
  last.frame = now_frame;
  return level_pass(clock, feed.read_input(), view);
}

PassEnd run_level_passes(const PassFeed& feed, const PassView& view) {
  PassTimer last = start_pass_timer(feed);
  while (play_state.game_over != -1) {
    const PassEnd end = next_pass(feed, last, view);
    if (end != PassEnd::kGoOn) return end;
  }
  return PassEnd::kGameOver;
}
