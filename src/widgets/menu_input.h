// What the player asks of a menu screen, read in one place: the keyboard
// today; any other device that moves through menus feeds the same actions.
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
// Takes the next queued input; false when none waits.
bool read_menu_key(MenuKey& input);
// Takes the next queued input, if any, as an action; kMenuNone when none waits.
MenuAction read_menu_action();
// True while the input behind `action` is still held down (Press: Return,
// Space; the moves: their keys); a press counts when it comes up.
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
