// What happened in play, as the rules report it. The level pass hands each
// event to its view, in order; the game turns them into sound cues.
#pragma once

enum class PlayEvent {
  kDotEaten,
  kPowerItem,
  kMonsterEaten,
  kLifeLost,
  kBonusLife,
  kMazeCleared,
  kGameOver,
};

// Notes an event; it waits for the next hand_over_events.
void report_event(PlayEvent event);
// Hands every event noted since the last call to `to` (when given), oldest
// first, and forgets them.
void hand_over_events(void (*to)(PlayEvent));
