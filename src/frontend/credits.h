// The credits: sixteen lines rising over the title picture until a key is pressed.
#pragma once

#include <allegro.h>

constexpr int kCreditLineCount = 16;
constexpr int kCreditLineSpacing = 20;
constexpr int kCreditBlockHeight = kCreditLineCount * kCreditLineSpacing;  // 320

extern const char* const credit_lines[kCreditLineCount];

// Builds one frame in `target`: the title picture with the block's line 0 at y `top`.
void draw_credits_frame(BITMAP* target, int top);
// The next scroll position: one pixel up, and back below the bottom edge once
// the last line has gone above the top.
int next_credits_top(int top, int screen_height);

// Runs the scroller until a key is pressed; ends faded to black.
void run_credits();
