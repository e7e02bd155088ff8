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
// Takes the next queued key, if any, as an action; kMenuNone when no key waits.
MenuAction read_menu_action();
// True while the input behind `action` is still held down (Press: Return,
// Space; Left, Right: their arrows); a press counts when it comes up.
bool menu_action_held(MenuAction action);
// The way out of a menu screen: true once a Back that began while the screen
// was shown has been released. `seen_up` starts false on entering the screen
// and after every screen it opened, so a Back still held from the screen
// before is not taken; one press leaves one screen.
bool menu_back_pressed(bool& seen_up);
