// The focus rule and its pass over a screen's buttons.
#include "widgets/focus.h"

#include <allegro.h>

#include <algorithm>

// Moves a keyboard focus over a borrowed array of buttons and turns key presses into button
// clicks. A pass takes an action, hiding the focus on pointer activity, then applies it: a press
// blocks until its key is up and yields the button's index, other actions pass through next_focus
// to set_focus. start_focus must come first, as it stores the array and count.
int next_focus(int current, MenuAction action, int count) {
  if (count <= 0) return kNoFocus;
  const int last = count - 1;
  switch (action) {
    case kMenuFirst: return 0;
    case kMenuLast: return last;
    case kMenuDown:
    case kMenuRight:
    // With 3 buttons, no focus goes to 0, 1 goes to 2, and 2 stays at 2.
    case kMenuNext: return current == kNoFocus ? 0 : std::min(current + 1, last);
    case kMenuUp:
    case kMenuLeft:
    case kMenuPrevious: return current == kNoFocus ? last : std::max(current - 1, 0);
    default: return current;
  }
}

namespace {

void note_pointer(MenuFocus& focus) {
  focus.pointer_x = mouse_x;
  focus.pointer_y = mouse_y;
}

// The inputs whose release ends a keyboard press.
bool press_held() { return menu_action_held(kMenuPress); }
bool left_held() { return menu_action_held(kMenuLeft); }
bool right_held() { return menu_action_held(kMenuRight); }

// Shows the focus on button `index` (kNoFocus hides it), redrawing the buttons that change.
void set_focus(MenuFocus& focus, int index) {
  // Passes without a move end here, so an unchanged focus costs no redraw.
  if (index == focus.current) return;
  if (focus.current != kNoFocus) {
    Button& old = *focus.buttons[focus.current];
    old.focused = false;
    old.draw();
  }
  focus.current = index;
  if (index != kNoFocus) {
    Button& now = *focus.buttons[index];
    now.focused = true;
    now.draw();
  }
}

}  // namespace

void start_focus(MenuFocus& focus, Button* const* buttons, int count) {
  focus.buttons = buttons;
  focus.count = count;
  focus.current = kNoFocus;
  for (int i = 0; i < count; ++i) buttons[i]->focused = false;
  resume_focus(focus);
}

void resume_focus(MenuFocus& focus) {
  forget_menu_input();
  // A key held now leaves its flag false until take_focus_action sees it up.
  focus.press_armed = !menu_action_held(kMenuPress);
  focus.moves_armed = !menu_move_held();
  note_pointer(focus);
}

MenuAction take_focus_action(MenuFocus& focus) {
  if (mouse_x != focus.pointer_x || mouse_y != focus.pointer_y || (mouse_b & 1)) {
    set_focus(focus, kNoFocus);
  }
  // Noted on every pass, so only movement since the previous pass hides the focus.
  note_pointer(focus);
  if (!menu_action_held(kMenuPress)) focus.press_armed = true;
  if (!menu_move_held()) focus.moves_armed = true;
  const MenuAction action = read_menu_action();
  if (is_menu_move(action) && !focus.moves_armed) return kMenuNone;
  return action;
}

int apply_focus_action(MenuFocus& focus, MenuAction action) {
  if (action == kMenuPress) {
    // A press key still down from the screen before presses nothing here.
    if (focus.current == kNoFocus || !focus.press_armed) return kNoFocus;
    press_from_keys(*focus.buttons[focus.current], kMenuPress);
    return focus.current;
  }
  set_focus(focus, next_focus(focus.current, action, focus.count));
  return kNoFocus;
}

int focus_pass(MenuFocus& focus) { return apply_focus_action(focus, take_focus_action(focus)); }

void press_from_keys(Button& button, MenuAction action) {
  // press_until takes a plain function without arguments, so the action picks one of three; any
  // action but left or right watches the press input.
  bool (*held)() = action == kMenuLeft ? left_held : action == kMenuRight ? right_held : press_held;
  button.press_until(held);
  // Cleared only after the release, when the held key can queue no more repeats.
  clear_keybuf();
}
