// The clock's rates: plain numbers, so the rules count time without the library.
#pragma once

#include <climits>

constexpr int kTickMilliseconds = 5;
constexpr int kTicksPerSecond = 1000 / kTickMilliseconds;
constexpr int kFramesPerSecond = 60;

// A level loop's clock counts ticks alone, frame k coming at the first tick
// at or after k / 60 s, so that a pass's time follows from the step or frame
// it slept for (and a recording of the keys replays it).
inline int tick_of_frame(int frame) {
  const long long tick = (static_cast<long long>(frame) * kTicksPerSecond + kFramesPerSecond - 1) / kFramesPerSecond;
  return tick > INT_MAX ? INT_MAX : static_cast<int>(tick);
}

inline int frames_at_tick(int tick) {
  return static_cast<int>(static_cast<long long>(tick) * kFramesPerSecond / kTicksPerSecond);
}
