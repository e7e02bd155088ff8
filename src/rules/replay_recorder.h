// Recording a game as it is played: a wrapper around the level loop's feed and
// view that notes each pass's keys and how late it woke, and a counted, seeded
// random source. The game and headless runs record the same way.
#pragma once

#include <cstdint>

#include "rules/level_pass.h"
#include "rules/replay_format.h"

// Seeds the random source with `seed` and counts its draws from here on.
void start_counted_random(std::uint64_t seed);
std::uint32_t counted_draws();
// The random source as it was before start_counted_random.
void stop_counted_random();

// The state of play now, as a recording's result (`ticks` of game time).
ReplayResult capture_replay_result(std::uint32_t ticks);

// Starts a recording of the game about to start: the seed (the random source
// is seeded and counted), the settings and the state carried over from the
// previous game are taken now; the mazes are the caller's to fill in.
Replay& begin_recording(std::uint64_t seed);
bool recording_active();
// Before each maze's passes: the maze's clock starts again from 0.
void recording_begin_maze();
// The feed and view with every pass noted; the inner ones are kept until the
// next call.
PassFeed recording_feed(const PassFeed& inner);
PassView recording_view(const PassView& inner);
// Ends the recording with the state of play as its result, and restores the
// random source. The recording stays readable until the next begin.
const Replay& finish_recording();
