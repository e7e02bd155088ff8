// Counting what a recorded game passes through.
#include "replay_events.h"

#include <cstdlib>

#include "rules/play_events.h"
#include "rules/play_state.h"
#include "rules/replay_player.h"

// Indexed by ReplayEvent, so the order must follow the enum; summary() pairs each name with the
// count at the same index.
const char* const kReplayEventNames[kReplayEventCount] = {
    "life lost", "monster eaten", "frightened over", "bonus life", "tunnel wrap", "maze cleared", "game over"};

namespace {

// The two callbacks take no context argument, so they reach the caller's counts through this
// pointer, which is set only while play_counting_events runs.
ReplayEvents* counting = nullptr;

// The state after the previous pass.
struct Seen {
  bool valid = false;
  const MapRecord* map = nullptr;
  int level = 0;
  int x = 0, y = 0;
  int frightened_timer = 0;
  int awaiting_space = 0;
};
Seen seen;

void count_event(PlayEvent event) {
  switch (event) {
    case PlayEvent::kLifeLost: ++counting->count[kEventLifeLost]; break;
    case PlayEvent::kMonsterEaten: ++counting->count[kEventMonsterEaten]; break;
    case PlayEvent::kBonusLife: ++counting->count[kEventBonusLife]; break;
    case PlayEvent::kMazeCleared: ++counting->count[kEventMazeCleared]; break;
    case PlayEvent::kGameOver: ++counting->count[kEventGameOver]; break;
    default: break;
  }
}

// Finds the two events counted by comparing state across passes: tunnel wraps and the end of
// frightened time.
void look_after_pass() {
  const PlayState& s = play_state;
  const bool same_maze = seen.valid && seen.map == s.map && seen.level == s.level;
  if (same_maze && !seen.awaiting_space) {
    // Kiv moves 5 pixels a step: a longer jump is a wrap over the maze's edge.
    if (std::abs(s.player_x - seen.x) > kTileSize || std::abs(s.player_y - seen.y) > kTileSize)
      ++counting->count[kEventTunnelWrap];
  }
  // Counts only the step down to zero: timer values 2, 1, 0, 0 add one.
  if (seen.valid && seen.frightened_timer > 0 && s.frightened_timer == 0)
    ++counting->count[kEventFrightenedOver];
  // Stored after both comparisons; any earlier and the state would be compared with itself.
  seen.valid = true;
  seen.map = s.map;
  seen.level = s.level;
  seen.x = s.player_x;
  seen.y = s.player_y;
  seen.frightened_timer = s.frightened_timer;
  seen.awaiting_space = s.awaiting_space;
}

}  // namespace

std::string ReplayEvents::summary() const {
  std::string text;
  for (int e = 0; e < kReplayEventCount; ++e) {
    if (!text.empty()) text += ", ";
    text += std::string(kReplayEventNames[e]) + " " + std::to_string(count[e]);
  }
  return text;
}

// Counts are added to what `events` already holds, so pass a fresh one for each replay.
ReplayOutcome play_counting_events(const Replay& replay, const MapRecord* built_in, ReplayEvents& events) {
  counting = &events;
  // Forgets the previous replay's last pass, so the first pass here has nothing to be compared
  // with.
  seen = Seen{};
  ReplayOutcome out = play_replay(replay, built_in, count_event, look_after_pass);
  counting = nullptr;
  return out;
}
