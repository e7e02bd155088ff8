// Menu actions from the keyboard and the joystick's stick. Navigation comes
// from the key queue, so a key held down repeats; presses and Back read the
// key state for their release. The stick's pushes (and their repeats while
// held) are queued beside the keys and taken by read_menu_key with key 0; its
// state joins menu_action_held.
// A pad's buttons are keys already (the display layer maps them).
#include "widgets/menu_input.h"

#include <allegro.h>

#include "platform/platform.h"
#include "shell/game_clock.h"
#include "shell/shell.h"

MenuAction menu_action_for_key(int scancode, bool shift) {
  switch (scancode) {
    case KEY_UP: return kMenuUp;
    case KEY_DOWN: return kMenuDown;
    case KEY_LEFT: return kMenuLeft;
    case KEY_RIGHT: return kMenuRight;
    case KEY_TAB: return shift ? kMenuPrevious : kMenuNext;
    case KEY_HOME: return kMenuFirst;
    case KEY_END: return kMenuLast;
    case KEY_ENTER:
    case KEY_ENTER_PAD:
    case KEY_SPACE: return kMenuPress;
    case KEY_ESC: return kMenuBack;
    default: return kMenuNone;
  }
}

MenuAction stick_push(int was, int now, MenuAction minus, MenuAction plus) {
  if (now == was || now == 0) return kMenuNone;
  return now < 0 ? minus : plus;
}

namespace {

struct StickState {
  int x = 0, y = 0;  // -1, 0 or 1; y grows downwards
};

int axis_of(const JOYSTICK_AXIS_INFO& axis) { return axis.d1 ? -1 : axis.d2 ? 1 : 0; }

StickState read_stick() {
  poll_joystick();
  const JOYSTICK_STICK_INFO& stick = joy[0].stick[0];
  return {axis_of(stick.axis[0]), axis_of(stick.axis[1])};
}

// The stick as last seen, and the pushes not yet taken (at most one per axis).
StickState stick_seen;
MenuAction stick_moves[2];
int stick_move_count = 0;

// A push held repeats as a held key does: after a pause, then steadily (in
// frames of the game's clock; it does not run headless, so nothing repeats there).
constexpr int kStickRepeatDelay = 24;
constexpr int kStickRepeatEvery = 6;
MenuAction stick_repeating = kMenuNone;
int stick_repeat_at = 0;

bool stick_holds(const StickState& s, MenuAction a) {
  switch (a) {
    case kMenuUp: return s.y < 0;
    case kMenuDown: return s.y > 0;
    case kMenuLeft: return s.x < 0;
    case kMenuRight: return s.x > 0;
    default: return false;
  }
}

void queue_stick_move(MenuAction a) {
  if (stick_move_count < 2) stick_moves[stick_move_count++] = a;
}

void look_at_stick() {
  const StickState now = read_stick();
  const MenuAction pushes[] = {stick_push(stick_seen.y, now.y, kMenuUp, kMenuDown),
                               stick_push(stick_seen.x, now.x, kMenuLeft, kMenuRight)};
  stick_seen = now;
  for (MenuAction a : pushes) {
    if (a == kMenuNone) continue;
    queue_stick_move(a);
    stick_repeating = a;
    stick_repeat_at = clock_frames() + kStickRepeatDelay;
  }
  if (!stick_holds(now, stick_repeating)) {
    stick_repeating = kMenuNone;
  } else if (frame_clock_started() && clock_frames() >= stick_repeat_at) {
    queue_stick_move(stick_repeating);
    stick_repeat_at = clock_frames() + kStickRepeatEvery;
  }
}

}  // namespace

bool menu_input_waiting() {
  look_at_stick();
  return stick_move_count > 0 || keypressed();
}

void forget_menu_input() {
  clear_keybuf();
  stick_seen = read_stick();
  stick_move_count = 0;
  stick_repeating = kMenuNone;
}

bool read_menu_key(MenuKey& input) {
  look_at_stick();
  if (stick_move_count > 0) {
    input.key = 0;
    input.action = stick_moves[0];
    stick_moves[0] = stick_moves[1];
    --stick_move_count;
    return true;
  }
  if (!keypressed()) return false;
  input.key = readkey();
  // The flags come from the keyboard driver; the key states also cover input
  // that sets only those (the headless tests).
  const bool shift =
      (key_shifts & KB_SHIFT_FLAG) != 0 || key[KEY_LSHIFT] != 0 || key[KEY_RSHIFT] != 0;
  input.action = menu_action_for_key(input.key >> 8, shift);
  return true;
}

MenuAction read_menu_action() {
  MenuKey input;
  return read_menu_key(input) ? input.action : kMenuNone;
}

bool menu_action_held(MenuAction action) {
  switch (action) {
    case kMenuPress: return key[KEY_ENTER] || key[KEY_ENTER_PAD] || key[KEY_SPACE];
    case kMenuUp: return key[KEY_UP] || read_stick().y < 0;
    case kMenuDown: return key[KEY_DOWN] || read_stick().y > 0;
    case kMenuLeft: return key[KEY_LEFT] || read_stick().x < 0;
    case kMenuRight: return key[KEY_RIGHT] || read_stick().x > 0;
    case kMenuNext:
    case kMenuPrevious: return key[KEY_TAB] != 0;
    case kMenuFirst: return key[KEY_HOME] != 0;
    case kMenuLast: return key[KEY_END] != 0;
    case kMenuBack: return key[KEY_ESC] != 0;
    default: return false;
  }
}

bool is_menu_move(MenuAction action) { return action >= kMenuUp && action <= kMenuLast; }

bool menu_move_held() {
  for (int a = kMenuUp; a <= kMenuLast; ++a) {
    if (menu_action_held(static_cast<MenuAction>(a))) return true;
  }
  return false;
}

bool menu_back_pressed(bool& seen_up) {
  // Closing the window or a termination signal leaves every screen in turn.
  if (quit_requested()) return true;
  if (!menu_action_held(kMenuBack)) {
    seen_up = true;
    return false;
  }
  if (!seen_up) return false;
  while (menu_action_held(kMenuBack)) yield_pass();
  return true;
}
