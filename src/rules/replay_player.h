// Playing a recording again: a feed that gives back each pass's keys and
// time, and a whole game run headless as the game runs it, maze after maze.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/level_pass.h"
#include "rules/replay_format.h"

// The checksum a recording keeps of the built-in set: CRC-32 over the mazes'
// bytes in play order, as maps.dat holds them.
std::uint32_t built_in_set_checksum(const MapRecord maps[kBuiltInMazeCount]);

// Why a recording cannot be played here, in one line; empty when it can.
// `built_in` is the set this program plays (needed only for built-in games).
std::string replay_refusal(const Replay& replay, std::uint32_t built_in_checksum);

// The replay feed. Its clock starts again from 0 at each maze; a recording
// that runs out answers ESC and SPACE (the game ends at once). `pace`, when
// set, is called with the maze clock before each pass, so a viewer can keep
// real time, pause or leave.
void start_replay_feed(const Replay& replay, void (*pace)(int tick) = nullptr);
void replay_feed_begin_maze();
PassFeed replay_feed();
// From the next pass on, the feed answers as when the recording runs out.
void stop_replay_feed();
bool replay_feed_ran_out();
std::uint64_t replay_passes_left();
// Game time of the mazes played so far, this one included.
std::uint32_t replay_feed_total_ticks();

// As the recorded game began: its settings (the caller keeps its own to put
// back), the state the previous game left, its difficulty, a new score.
void start_replayed_game(const Replay& replay);

// How one maze of a game ended.
struct MazeOutcome {
  int level = 0;  // from 0
  int score = 0;
  int lives = 0;
  int dots_left = 0;
  std::uint32_t ticks = 0;  // time on this maze
};

// A whole game as the game plays it, headless: the recording's settings,
// seed and mazes; `feed` and `view` run each maze's passes and `begin_maze`
// (when set) comes before each. The settings and random source are as before
// when it returns. `event`, when set, hears the events of play in place of the view.
struct HeadlessGame {
  const Replay* replay = nullptr;        // the settings, seed and mazes
  const MapRecord* built_in = nullptr;   // 26 mazes, for a built-in game
  PassFeed feed;
  PassView view;
  void (*begin_maze)() = nullptr;
  void (*event)(PlayEvent) = nullptr;
};
// The outcome of every maze played; the counted draws are left for the caller.
std::vector<MazeOutcome> play_headless_game(const HeadlessGame& game, std::uint32_t (*maze_ticks)());

// What playing a recording headless came to.
struct ReplayOutcome {
  std::vector<MazeOutcome> mazes;
  ReplayResult result;
  bool ran_out = false;           // the keys ended before the game did
  std::uint64_t passes_left = 0;  // passes recorded after the game's end
  bool matches(const ReplayResult& recorded) const {
    return !ran_out && passes_left == 0 && result == recorded;
  }
};
// Plays `replay` (already accepted by replay_refusal) as fast as it goes.
// `event` and `after_pass` (each may be null) watch the events and each pass.
ReplayOutcome play_replay(const Replay& replay, const MapRecord* built_in,
                          void (*event)(PlayEvent) = nullptr,
                          void (*after_pass)() = nullptr);

// The keys of a scripted player at a pass, given the maze clock (from 0 at
// each maze); `begin_maze`, when set, comes before each maze.
struct ScriptedPlayer {
  PassInput (*input)(int tick) = nullptr;
  void (*begin_maze)() = nullptr;
  int maze_tick_limit = 0;  // past this on one maze the player quits (0: never)
};
// Plays a game headless on the virtual clock with `player` and records it:
// the seed, settings, start state and mazes come from `header`.
Replay record_scripted_game(const Replay& header, const MapRecord* built_in, const ScriptedPlayer& player);
