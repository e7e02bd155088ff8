// The pad's mapping onto the joystick and the keys.
#include "platform/pad_input.h"

#include <allegro.h>

namespace {

// Opposite directions pressed together cancel out and leave the axis to the stick. The threshold
// itself counts as pushed: 12000 gives 1, 11999 gives 0.
int axis(bool minus, bool plus, int stick) {
  if (minus != plus) return minus ? -1 : 1;
  if (stick <= -kStickDeadZone) return -1;
  if (stick >= kStickDeadZone) return 1;
  return 0;
}

}  // namespace

// Left pressed with the stick at 20000 gives x -1.
PadDirection pad_direction(unsigned buttons, int stick_x, int stick_y) {
  return {axis(buttons & kPadLeft, buttons & kPadRight, stick_x),
          axis(buttons & kPadUp, buttons & kPadDown, stick_y)};
}

int pad_button_key(PadButton button, PadKeys keys) {
  switch (button) {
    case kPadA:
      switch (keys) {
        case kPadKeysPlay: return KEY_SPACE;
        case kPadKeysQuestion: return KEY_Y;
        case kPadKeysName: return KEY_RIGHT;
        // Menus land here, as does any value without a case of its own, so A still confirms.
        default: return KEY_ENTER;
      }
    case kPadB:
      switch (keys) {
        case kPadKeysPlay: return 0;
        case kPadKeysQuestion: return KEY_N;
        case kPadKeysName: return KEY_LEFT;
        default: return KEY_ESC;
      }
    case kPadBack:
      return KEY_ESC;
    // Enter finishes the name, where P would be typed as a letter.
    case kPadStart:
      return keys == kPadKeysName ? KEY_ENTER : KEY_P;
    default:
      return 0;
  }
}
