// A game controller as the game reads it: the d-pad and the left stick as the
// joystick's one stick, the buttons as the keys they stand for on the screen
// shown. Plain rules, no library, so they are tested as tables.
#pragma once

#include "platform/platform.h"

// Button bits of a pad, whatever its maker.
enum PadButton : unsigned {
  kPadA = 1u << 0,
  kPadB = 1u << 1,
  kPadBack = 1u << 2,
  kPadStart = 1u << 3,
  kPadUp = 1u << 4,
  kPadDown = 1u << 5,
  kPadLeft = 1u << 6,
  kPadRight = 1u << 7,
};

// The stick's axes (SDL's -32768 to 32767) past this count as pushed.
constexpr int kStickDeadZone = 12000;

struct PadDirection {
  int x, y;  // -1, 0 or 1 each; y grows downwards
};
// The d-pad wins over the stick on an axis it presses.
PadDirection pad_direction(unsigned buttons, int stick_x, int stick_y);

// The library's key code a button stands for on a screen (0 for none).
int pad_button_key(PadButton button, PadKeys keys);
