// What a recorded game passes through, seen from the cues and the state
// between passes: the events the replay set is chosen to cover.
#pragma once

#include <string>

#include "rules/replay_format.h"

enum ReplayEvent {
  kEventLifeLost,
  kEventMonsterEaten,
  kEventFrightenedOver,
  kEventBonusLife,
  kEventTunnelWrap,
  kEventMazeCleared,
  kEventGameOver,
  kReplayEventCount
};
extern const char* const kReplayEventNames[kReplayEventCount];

struct ReplayEvents {
  int count[kReplayEventCount] = {};
  std::string summary() const;  // "life lost 2, monster eaten 5, ..."
};

// Plays `replay` headless on `built_in`, counting its events.
struct ReplayOutcome;
ReplayOutcome play_counting_events(const Replay& replay, const MapRecord* built_in, ReplayEvents& events);
