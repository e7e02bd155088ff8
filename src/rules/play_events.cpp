// The events of play, held until the level pass hands them over.
#include "rules/play_events.h"

namespace {

// More than one pass can raise: every monster eaten at once, with a dot, a
// bonus life and the maze's end. Any beyond are dropped.
constexpr int kMostEvents = 64;
PlayEvent events[kMostEvents];
int event_count = 0;

}  // namespace

void report_event(PlayEvent event) {
  if (event_count < kMostEvents) events[event_count++] = event;
}

void hand_over_events(void (*to)(PlayEvent)) {
  // The count is cleared first, so a handler that reports starts a new list.
  const int count = event_count;
  event_count = 0;
  if (!to) return;
  for (int i = 0; i < count; ++i) to(events[i]);
}
