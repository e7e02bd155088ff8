// The game's own clock: 60 Hz frames for the whole run, read off the steady
// clock, and 5 ms ticks while a maze is in play, counted by the library's timer,
// with a way to sleep until either has come instead of spinning.
#pragma once

#include <allegro.h>

#include "rules/clock_rates.h"

// Starts the frame clock. Once a run.
void start_frame_clock();
bool frame_clock_started();
// The tick timer: installed at a maze's set-up, removed at its end.
void start_tick_clock();
void stop_tick_clock();

// Counts since the timers were installed; they only grow.
int clock_ticks();
int clock_frames();

// Sleeps until clock_ticks() reaches `tick` or clock_frames() reaches `frame`.
// Returns at once when the frame clock is not running (headless).
void sleep_until(int tick, int frame);
// Sleeps until the next frame.
void wait_for_frame();
// Sleeps until the next frame after some input arrived since the last call
// returned, or after kIdleCheckMilliseconds without any. On the display layer
// only: elsewhere it is wait_for_frame.
void wait_for_input_frame();
constexpr int kIdleCheckMilliseconds = 250;

// Palette fades paced by the frame clock: speed N takes 64 / N frames (at least one step).
void paced_fade_in(const RGB* palette, int speed);
void paced_fade_out(int speed);
