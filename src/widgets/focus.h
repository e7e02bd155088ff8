// The keyboard's focus over a screen's buttons. One rule on every screen: the
// screen opens with no focus shown; the first Down, Right or Tab shows it on
// the first button, the first Up, Left or Shift+Tab on the last, Home and End
// on the first and last; later keys move it one button and it stops at the
// ends; Return or Space presses the focused button as a click does. Moving
// the pointer or pressing a mouse button hides it.
#pragma once

#include "widgets/button.h"
#include "widgets/menu_input.h"

constexpr int kNoFocus = -1;

struct MenuFocus {
  Button* const* buttons = nullptr;  // in visual order: top to bottom, then left to right
  int count = 0;
  int current = kNoFocus;
  int pointer_x = 0, pointer_y = 0;  // where the pointer was at the last pass
  bool press_armed = false;          // the press keys have been up since the screen showed
  bool moves_armed = false;          // and the keys that move
};

// Where `action` takes the focus from `current` (kNoFocus: none shown) among
// `count` buttons; any other action leaves it.
int next_focus(int current, MenuAction action, int count);

// A screen's buttons in visual order, with no focus shown; the array outlives the focus.
void start_focus(MenuFocus& focus, Button* const* buttons, int count);
// Back from a screen this one opened: keys queued meanwhile and a press key
// still held are not taken, and the pointer counts as still. The focus stays
// on the button that opened the screen; the screen's repaint shows it.
void resume_focus(MenuFocus& focus);

// The first half of a screen's pass: hides the focus when the pointer moved
// or a mouse button is down, and reads the next action.
MenuAction take_focus_action(MenuFocus& focus);
// The second half: moves the focus by the action, or presses the focused
// button. Returns the index of a button pressed from the keyboard (once the
// press key is up), or kNoFocus.
int apply_focus_action(MenuFocus& focus, MenuAction action);
// Both halves, for screens where every key means the same.
int focus_pass(MenuFocus& focus);

// A keyboard press of `button` as a click: shown pressed with a click while
// the input behind `action` is held, counted when it comes up. Repeats of the
// held key are dropped, so one press is one command.
void press_from_keys(Button& button, MenuAction action);
