// Recording a game: the keys and lateness of each pass, the counted random source.
#include "rules/replay_recorder.h"

#include <algorithm>

#include "rules/clock_rates.h"
#include "rules/play_state.h"
#include "rules/random_source.h"
#include "rules/settings.h"

namespace {

// What counted_draw forwards to. It must be set before counted_draw becomes the random source.
int (*seeded_source)() = nullptr;
int (*source_before)() = nullptr;
std::uint32_t draws = 0;

int counted_draw() {
  ++draws;
  return seeded_source();
}

// The recording under way and what its passes have seen so far.
struct Recording {
  bool active = false;
  Replay replay;
  PassFeed inner_feed;
  PassView inner_view;
  int seen_tick = 0;       // the maze clock as last read
  int nominal_tick = 0;    // when the pass now under way should have woken
  std::uint32_t earlier_mazes_ticks = 0;
  // A pass is held back for one step because the quit question is answered after its keys were
  // read; only then is it known whether kReplayQuit belongs to it.
  bool pass_pending = false;  // keys read, the quit answer may still come
  std::uint8_t pending_keys = 0;
  std::uint32_t pending_late = 0;
};
Recording rec;

// Called before the next read, at a new maze and at the finish. Clearing the flag keeps a pass
// from being added twice.
void flush_pending_pass() {
  if (!rec.pass_pending) return;
  append_replay_pass(rec.replay.runs, rec.pending_keys, rec.pending_late);
  rec.pass_pending = false;
}

void recorded_sleep_until(int tick, int frame) {
  // Has to match replay_sleep_until, which adds the recorded lateness to the same value.
  rec.nominal_tick = std::max(rec.seen_tick, std::min(tick, tick_of_frame(frame)));
  rec.inner_feed.sleep_until(tick, frame);
}

int recorded_ticks() {
  rec.seen_tick = rec.inner_feed.ticks();
  return rec.seen_tick;
}

int recorded_frames() { return rec.inner_feed.frames(); }

std::uint8_t keys_of(const PassInput& in) {
  std::uint8_t keys = 0;
  if (in.keys.up) keys |= kReplayUp;
  if (in.keys.down) keys |= kReplayDown;
  if (in.keys.left) keys |= kReplayLeft;
  if (in.keys.right) keys |= kReplayRight;
  if (in.space) keys |= kReplaySpace;
  if (in.pause) keys |= kReplayPause;
  return keys;  // ESC counts only once the quit question says yes
}

PassInput recorded_read_input() {
  flush_pending_pass();
  const PassInput in = rec.inner_feed.read_input();
  rec.pass_pending = true;
  rec.pending_keys = keys_of(in);
  // Uses the tick recorded_ticks last returned, so the clock must be read between the sleep and
  // the keys for lateness to show. Due at 105 and seen at 107 gives 2; waking early counts as 0.
  const int late = rec.seen_tick - rec.nominal_tick;
  rec.pending_late = late > 0 ? static_cast<std::uint32_t>(late) : 0;
  return in;
}

bool recorded_ask_quit() {
  const bool yes = rec.inner_view.ask_quit && rec.inner_view.ask_quit();
  if (yes && rec.pass_pending) rec.pending_keys |= kReplayQuit;
  return yes;
}

}  // namespace

void start_counted_random(std::uint64_t seed) {
  // Saved before seeding, which may install another source. There is room for one saved source, so
  // each start needs its stop before the next start.
  source_before = random_source;
  seed_random_source(seed);
  seeded_source = random_source;
  random_source = counted_draw;
  draws = 0;
}

std::uint32_t counted_draws() { return draws; }

void stop_counted_random() {
  // Restores only while the counter is still installed, so a source set since then, or a second
  // stop, is left alone. `draws` keeps its value.
  if (random_source == counted_draw) random_source = source_before;
}

ReplayResult capture_replay_result(std::uint32_t ticks) {
  const PlayState& s = play_state;
  ReplayResult r;
  r.score = s.score;
  r.lives = s.lives;
  r.level = s.level;
  r.dots_left = s.dots_left;
  r.ticks = ticks;
  r.draws = draws;
  r.player_x = static_cast<std::int16_t>(s.player_x);
  r.player_y = static_cast<std::int16_t>(s.player_y);
  // Keeps the loop inside the monster array. Each monster adds x and then y, so 4 monsters give 8
  // values.
  const int monsters = std::min(std::max(s.monster_count, 0), kMaxMonsters);
  for (int i = 0; i < monsters; ++i) {
    r.monster_xy.push_back(static_cast<std::int16_t>(s.monsters[i].x));
    r.monster_xy.push_back(static_cast<std::int16_t>(s.monsters[i].y));
  }
  return r;
}

Replay& begin_recording(std::uint64_t seed) {
  // Wipes the previous recording, which the reference from finish_recording also points to; a
  // caller who needs it longer must copy it first.
  rec = Recording{};
  rec.active = true;
  Replay& r = rec.replay;
  r.seed = seed;
  r.difficulty = static_cast<std::uint8_t>(std::min(std::max(settings.difficulty, 0), 2));
  r.sound_on = settings.sound_on != 0;
  r.music_on = settings.music_on != 0;
  r.start_player_move = static_cast<std::uint8_t>(play_state.player_move);
  r.start_frightened_timer = play_state.frightened_timer;
  start_counted_random(seed);
  return r;
}

bool recording_active() { return rec.active; }

void recording_begin_maze() {
  // The pending pass belongs to the maze just ended and has to be stored before the next one
  // starts.
  flush_pending_pass();
  rec.earlier_mazes_ticks += static_cast<std::uint32_t>(rec.seen_tick);
  rec.seen_tick = 0;
  rec.nominal_tick = 0;
}

PassFeed recording_feed(const PassFeed& inner) {
  rec.inner_feed = inner;
  PassFeed feed;
  feed.sleep_until = recorded_sleep_until;
  feed.ticks = recorded_ticks;
  feed.frames = recorded_frames;
  feed.read_input = recorded_read_input;
  return feed;
}

PassView recording_view(const PassView& inner) {
  rec.inner_view = inner;
  PassView view = inner;
  view.ask_quit = recorded_ask_quit;
  return view;
}

const Replay& finish_recording() {
  flush_pending_pass();
  // The last pass is stored by now, and the current maze's time is added here because no further
  // maze begins.
  rec.replay.result = capture_replay_result(rec.earlier_mazes_ticks + static_cast<std::uint32_t>(rec.seen_tick));
  stop_counted_random();
  rec.active = false;
  return rec.replay;
}
