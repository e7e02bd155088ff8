// The game's door to the display and input: a window of the desktop's own
// (SDL) behind the library's graphics, keyboard, mouse and joystick calls.
// The game draws and polls as it always has; this layer shows the picture.
#pragma once

// Puts the layer first among the library's system drivers, so allegro_init
// picks it; the library's X drivers stay behind it as the fallback (and are
// used when allegro.cfg asks for them). Call once before allegro_init.
void register_display_layer();

// True once the library runs on the layer (after allegro_init).
bool display_layer_active();

// The game has drawn a whole frame: the layer presents it if anything on the
// screen, its palette or the pointer changed. Cheap when nothing did.
void present_frame();

// The player closed the window, or the system asked the game to end (SIGTERM,
// SIGINT, SIGHUP): every screen on the way out leaves as by ESC, and the quit
// question is answered yes, so the program ends the normal way.
bool quit_requested();
// Counts the input handed to the library (keys, the pointer, a pad, a quit
// request), so a screen that only waits for the player can sleep until some
// arrives: wait_for_input returns when the count is no longer `seen` or after
// `timeout_ms`, and at once while a pad is held in a direction (its move repeats).
unsigned input_count();
void wait_for_input(unsigned seen, int timeout_ms);
// Takes SIGTERM, SIGINT and SIGHUP as quit requests from now on (a thread of
// its own waits for them). Call once, before the library starts its threads.
void watch_quit_signals();

// How the picture is shown: full screen (a borderless window over the whole
// desktop, never a change of the monitor's mode) or in a window of a
// whole-number scale; scaled by whole numbers only or fitted to the screen.
struct DisplayChoice {
  bool full_screen = true;
  int window_scale = 0;  // 0: the largest that fits the desktop
  bool fit = false;      // fit the screen (sharp edges) instead of whole numbers
};
// Before set_gfx_mode: the choice to open the window with.
void set_display_choice(const DisplayChoice& choice);
// The choice as the player has left it (Alt+Enter, F11, resizing the window).
DisplayChoice display_choice();

// True once after the window lost the keyboard's focus (every key has then
// been released), so play can pause.
bool take_focus_loss();

// What a pad's buttons stand for on the screen shown. Menus (the default, and
// the library's alert boxes and file selector): A is Return, B and Back ESC.
// Play: A is SPACE, Back ESC, B nothing. The quit question: A is Y, B is N.
// The name entry: A moves on as Right, B goes back as Left, Start is ENTER.
// Start is P everywhere else.
enum PadKeys { kPadKeysMenus, kPadKeysPlay, kPadKeysQuestion, kPadKeysName };
void set_pad_keys(PadKeys keys);
