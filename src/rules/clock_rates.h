// The clock's rates: plain numbers, so the rules count time without the library.
#pragma once

constexpr int kTickMilliseconds = 5;
constexpr int kTicksPerSecond = 1000 / kTickMilliseconds;
constexpr int kFramesPerSecond = 60;
