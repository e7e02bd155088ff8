// What the player asks of a menu screen, read in one place: the keyboard, and
// the joystick's stick (a pad's d-pad and left stick) for the moves; a pad's
// buttons arrive as keys.
#pragma once

enum MenuAction {
  kMenuNone,
  kMenuUp,
  kMenuDown,
  kMenuLeft,
  kMenuRight,
  kMenuNext,      // Tab
  kMenuPrevious,  // Shift+Tab
  kMenuFirst,     // Home
  kMenuLast,      // End
  kMenuPress,     // Return, Space
  kMenuBack,      // ESC
};

// The action of one key by its scancode, Shift held or not (kMenuNone for any
// other key).
MenuAction menu_action_for_key(int scancode, bool shift);
// One input taken from the queue: the key as readkey() gives it (scancode
// << 8 | character; 0 for input that is no key) and what it asks of a menu.
struct MenuKey {
  int key = 0;
  MenuAction action = kMenuNone;
};
// Takes the next queued input; false when none waits. A push of the stick is
// one move (key 0); held, it repeats as a held key does.
bool read_menu_key(MenuKey& input);
// True when an input waits (a key, or a push of the stick); takes none.
bool menu_input_waiting();
// Drops the input queued so far; a stick held now moves nothing until let go.
void forget_menu_input();
// The move a push of one stick axis makes: `was` and `now` are -1, 0 or 1;
// kMenuNone unless the axis has just been pushed towards `minus` or `plus`.
MenuAction stick_push(int was, int now, MenuAction minus, MenuAction plus);
// Takes the next queued input, if any, as an action; kMenuNone when none waits.
MenuAction read_menu_action();
// True while the input behind `action` is still held down (Press: Return,
// Space; the moves: their keys and the stick); a press counts when it comes up.
bool menu_action_held(MenuAction action);
// True while any input that moves (arrows, Tab, Home, End) is held: one held
// since the screen before must be let go before moves count, so a key still
// down from play does not move through a menu or a name by its repeats.
bool menu_move_held();
// True for the actions that move rather than press or go back.
bool is_menu_move(MenuAction action);
// The way out of a menu screen: true once a Back that began while the screen
// was shown has been released. `seen_up` starts false on entering the screen
// and after every screen it opened, so a Back still held from the screen
// before is not taken; one press leaves one screen. True at once when the
// game was asked to end (the window closed, a termination signal).
bool menu_back_pressed(bool& seen_up);
