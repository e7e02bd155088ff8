// The pad's mapping onto the joystick and the keys.
#include "platform/pad_input.h"

#include <allegro.h>

namespace {

int axis(bool minus, bool plus, int stick) {
  if (minus != plus) return minus ? -1 : 1;
  if (stick <= -kStickDeadZone) return -1;
  if (stick >= kStickDeadZone) return 1;
  return 0;
}

}  // namespace

PadDirection pad_direction(unsigned buttons, int stick_x, int stick_y) {
  return {axis(buttons & kPadLeft, buttons & kPadRight, stick_x),
          axis(buttons & kPadUp, buttons & kPadDown, stick_y)};
}

int pad_button_key(PadButton button, bool question) {
  switch (button) {
    case kPadA:
      return question ? KEY_Y : KEY_SPACE;
    case kPadB:
      return question ? KEY_N : 0;
    case kPadBack:
      return KEY_ESC;
    case kPadStart:
      return KEY_P;
    default:
      return 0;
  }
}
