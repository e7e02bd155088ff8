// Playing recordings: the replay feed and a whole game run headless.
#include "rules/replay_player.h"

#include <algorithm>

#include "rules/actor_sprites.h"
#include "rules/clock_rates.h"
#include "rules/cues.h"
#include "rules/level_state.h"
#include "rules/play_simulation.h"
#include "rules/play_state.h"
#include "rules/random_source.h"
#include "rules/replay_recorder.h"
#include "rules/settings.h"

namespace {

// Where the feed stands in the recording.
struct ReplayCursor {
  // Borrowed, not owned: it points into the Replay given to start_replay_feed, which must outlive
  // the feed. Null means no feed is set up.
  const std::vector<ReplayRun>* runs = nullptr;
  std::size_t run = 0;
  std::uint32_t used = 0;  // passes taken from the current run
  int tick = 0;            // the maze clock
  // The total game time is this plus `tick`; the current maze's time is added only when the next
  // maze begins.
  std::uint32_t earlier_mazes_ticks = 0;
  bool ran_out = false;
  bool stopped = false;
  void (*pace)(int tick) = nullptr;
  void (*after_pass)() = nullptr;
};
ReplayCursor cursor;

// Gives the run the next pass will take its keys from without using it up. Null means stopped, not
// started or past the last run, and both callers treat these alike.
const ReplayRun* current_run() {
  if (cursor.stopped || !cursor.runs || cursor.run >= cursor.runs->size()) return nullptr;
  return &(*cursor.runs)[cursor.run];
}

void replay_sleep_until(int tick, int frame) {
  // The sleep before a pass also marks the end of the one before. No sleep follows the last pass,
  // so play_replay makes that final call itself.
  if (cursor.after_pass) cursor.after_pass();
  // Must stay the same formula as in recorded_sleep_until, because the recorded lateness is
  // counted from that value. With the clock at 100, `tick` 110, a frame due at 105 and a lateness
  // of 2, the pass wakes at 107. The max keeps the clock from running backwards.
  const int nominal = std::max(cursor.tick, std::min(tick, tick_of_frame(frame)));
  const ReplayRun* run = current_run();
  cursor.tick = nominal + (run ? static_cast<int>(run->late_ticks) : 0);
  if (cursor.pace) cursor.pace(cursor.tick);
}

int replay_ticks() { return cursor.tick; }
int replay_frames() { return frames_at_tick(cursor.tick); }

PassInput replay_read_input() {
  PassInput in;
  const ReplayRun* run = current_run();
  if (!run) {
    // SPACE gets past a lost life's message, ESC (answered yes) ends the game.
    cursor.ran_out = !cursor.stopped;
    in.space = true;
    in.quit = true;
    return in;
  }
  in.keys = {(run->keys & kReplayUp) != 0, (run->keys & kReplayDown) != 0, (run->keys & kReplayLeft) != 0,
             (run->keys & kReplayRight) != 0};
  in.space = run->keys & kReplaySpace;
  in.pause = run->keys & kReplayPause;
  in.quit = run->keys & kReplayQuit;
  // The counters move on after the keys are taken, so replay_sleep_until and this function see the
  // same run for one pass. A run with a count of 3 is read with `used` at 0, 1 and 2, and the
  // third read steps to the next run.
  if (++cursor.used >= run->count) {
    ++cursor.run;
    cursor.used = 0;
  }
  return in;
}

bool recorded_answer_yes() { return true; }  // ESC is recorded only when the answer was yes

// The tune choice draws whether or not a tune can play.
void draw_tune_choice() {
  // The number is thrown away, but the draw has to happen: without it every later draw would get
  // another value and the draw count would differ. It depends on music_on, so the recording's
  // settings must be in place first.
  if (settings.music_on) random_below(kTuneCount);
}

std::uint32_t cursor_maze_ticks() { return static_cast<std::uint32_t>(cursor.tick); }

}  // namespace

// Each call carries on from the CRC so far, so the result covers all the records end to end and
// depends on their order. The mazes are encoded first so that the file's bytes are summed, not the
// struct's memory layout.
std::uint32_t built_in_set_checksum(const MapRecord maps[kBuiltInMazeCount]) {
  std::uint32_t crc = 0;
  for (int i = 0; i < kBuiltInMazeCount; ++i) {
    unsigned char record[kMapRecordBytes];
    encode_map_record(maps[i], record);
    crc = replay_crc32(crc, record, sizeof record);
  }
  return crc;
}

std::string replay_refusal(const Replay& replay, std::uint32_t built_in_checksum) {
  if (replay.game_version != kReplayGameVersion)
    return "recorded by version " + replay.game_version + " of the game, this is version " +
           kReplayGameVersion + ": it would not play the same";
  if (replay.mazes == ReplayMazes::kBuiltIn && replay.built_in_checksum != built_in_checksum)
    return "recorded with another maps.dat: its mazes are not these";
  // The game starts no custom maze whose home or start lies outside it.
  if (replay.mazes == ReplayMazes::kCustom && !start_tiles_inside(replay.custom_map))
    return "the recorded maze is not one the game plays";
  return "";
}

// Replaces the whole cursor, including `after_pass`, so that hook has to be set after this call.
void start_replay_feed(const Replay& replay, void (*pace)(int tick)) {
  cursor = ReplayCursor{};
  cursor.runs = &replay.runs;
  cursor.pace = pace;
}

// Only the clock restarts; `run` and `used` carry on, since the runs follow one another across
// mazes. For mazes of 500 and 300 ticks the second call moves 500 into the sum, and the total ends
// at 800. The first call adds 0.
void replay_feed_begin_maze() {
  cursor.earlier_mazes_ticks += static_cast<std::uint32_t>(cursor.tick);
  cursor.tick = 0;
}

PassFeed replay_feed() {
  PassFeed feed;
  feed.sleep_until = replay_sleep_until;
  feed.ticks = replay_ticks;
  feed.frames = replay_frames;
  feed.read_input = replay_read_input;
  return feed;
}

void stop_replay_feed() { cursor.stopped = true; }
bool replay_feed_ran_out() { return cursor.ran_out; }

std::uint64_t replay_passes_left() {
  if (!cursor.runs) return 0;
  std::uint64_t left = 0;
  for (std::size_t i = cursor.run; i < cursor.runs->size(); ++i) left += (*cursor.runs)[i].count;
  // The loop counted the current run whole. With runs of 5 and 3 and 2 passes used, 8 - 2 leaves
  // 6.
  if (cursor.run < cursor.runs->size()) left -= cursor.used;
  return left;
}

std::uint32_t replay_feed_total_ticks() {
  return cursor.earlier_mazes_ticks + static_cast<std::uint32_t>(cursor.tick);
}

void start_replayed_game(const Replay& replay) {
  settings.difficulty = replay.difficulty;
  settings.sound_on = replay.sound_on ? -1 : 0;
  settings.music_on = replay.music_on ? -1 : 0;
  PlayState& s = play_state;
  // The move and the frightened timer carry over from the game before and affect how play begins,
  // so play_headless_game calls this after clear_play_state, not before.
  s.player_move = replay.start_player_move;
  s.frightened_timer = replay.start_frightened_timer;
  apply_difficulty(replay.difficulty);
  s.score = 0;
  s.level = 0;
}

// Puts the settings back at the end but leaves play_state as the game ended, because
// capture_replay_result reads the final position from it.
std::vector<MazeOutcome> play_headless_game(const HeadlessGame& game, std::uint32_t (*maze_ticks)()) {
  const Replay& r = *game.replay;
  const Settings saved_settings = settings;
  clear_play_state();
  start_replayed_game(r);
  PlayState& s = play_state;
  PassView view = game.view;
  // Replaces any hook the caller's view had here, so that the draw is made each time the actors
  // are placed.
  view.actors_placed = draw_tune_choice;
  if (game.event) view.event = game.event;
  std::vector<MazeOutcome> outcomes;
  for (;;) {
    const MapRecord& map = r.mazes == ReplayMazes::kCustom ? r.custom_map : game.built_in[s.level];
    set_up_level_state(map);
    // The place of this draw among the others is part of what a recording relies on; moving it
    // would change the values that later draws get.
    draw_tune_choice();
    if (game.begin_maze) game.begin_maze();
    run_level_passes(game.feed, view);
    MazeOutcome m;
    m.level = s.level;
    m.score = s.score;
    m.lives = s.lives;
    m.dots_left = s.dots_left;
    // Read before the loop comes round, since begin_maze may set the clock back to 0.
    m.ticks = maze_ticks ? maze_ticks() : 0;
    outcomes.push_back(m);
    // Leaves before the increment, so s.level still names the last maze played when the result is
    // captured.
    if (r.mazes == ReplayMazes::kCustom || s.game_over || s.level == kBuiltInMazeCount - 1) break;
    ++s.level;
  }
  settings = saved_settings;
  return outcomes;
}

ReplayOutcome play_replay(const Replay& replay, const MapRecord* built_in, void (*event)(PlayEvent),
                          void (*after_pass)()) {
  start_replay_feed(replay);
  cursor.after_pass = after_pass;
  HeadlessGame game;
  game.replay = &replay;
  game.built_in = built_in;
  game.feed = replay_feed();
  game.view.ask_quit = recorded_answer_yes;
  game.begin_maze = replay_feed_begin_maze;
  game.event = event;
  // Comes before the game starts, so that the tune draw ahead of the first pass is seeded and
  // counted too.
  start_counted_random(replay.seed);
  ReplayOutcome out;
  out.mazes = play_headless_game(game, cursor_maze_ticks);
  out.result = capture_replay_result(replay_feed_total_ticks());
  stop_counted_random();
  out.ran_out = cursor.ran_out;
  out.passes_left = replay_passes_left();
  if (after_pass) after_pass();
  // Drops the pointer to the caller's replay; the outcome has already been copied out of the
  // cursor.
  cursor = ReplayCursor{};
  return out;
}

namespace {

// A copy kept here because the feed's plain function pointers carry no context. Only one scripted
// game can run at a time.
ScriptedPlayer scripted;

bool quit_answered_yes() { return true; }

PassInput scripted_input() {
  // From the limit on, each pass answers quit, with SPACE to get past a waiting message.
  if (scripted.maze_tick_limit > 0 && virtual_ticks() >= scripted.maze_tick_limit) {
    PassInput quit;
    quit.quit = true;
    quit.space = true;
    return quit;
  }
  return scripted.input(virtual_ticks());
}

void scripted_begin_maze() {
  reset_virtual_clock();
  // The recorder adds up the maze's time from the tick it last saw itself, so resetting the
  // virtual clock first loses nothing.
  recording_begin_maze();
  if (scripted.begin_maze) scripted.begin_maze();
}

std::uint32_t virtual_maze_ticks() { return static_cast<std::uint32_t>(virtual_ticks()); }

}  // namespace

Replay record_scripted_game(const Replay& header, const MapRecord* built_in, const ScriptedPlayer& player) {
  scripted = player;
  Replay& r = begin_recording(header.seed);
  // These replace the values begin_recording took from the current settings and play state. `r` is
  // the recorder's own replay, so the game reads its settings from the same object its passes are
  // added to.
  r.difficulty = header.difficulty;
  r.sound_on = header.sound_on;
  r.music_on = header.music_on;
  r.start_player_move = header.start_player_move;
  r.start_frightened_timer = header.start_frightened_timer;
  r.mazes = header.mazes;
  r.built_in_checksum = header.built_in_checksum;
  r.custom_map = header.custom_map;
  HeadlessGame game;
  game.replay = &r;
  game.built_in = built_in;
  game.feed = recording_feed(virtual_feed(scripted_input));
  PassView view;
  view.ask_quit = quit_answered_yes;
  game.view = recording_view(view);
  game.begin_maze = scripted_begin_maze;
  play_headless_game(game, virtual_maze_ticks);
  return finish_recording();
}
