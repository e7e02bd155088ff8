// The shell's shared records and helpers: the user's settings, the process-wide
// bitmaps, the path buffer, the fatal exit and the small utilities every screen uses.
#pragma once

#include <allegro.h>
#include <cstddef>

#include "shell/settings.h"

// The maze is composed here (441 by 441) before it is copied to the screen.
constexpr int kMazeBufferSize = 441;
extern BITMAP* maze_buffer;
// Saves the screen around dialogs (640 by 480); the credits draw into it.
extern BITMAP* screen_backup;

// One shared text buffer: the file selector's path and scratch space for
// formatted numbers and messages. It holds nothing between commands.
constexpr std::size_t kPathBufferSize = 260;
extern char path_buffer[kPathBufferSize];

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

// Shuts the library down, prints "Error: <message>" and exits with status 1.
[[noreturn]] void fatal_error(const char* message);

// True when a plain, read-only or archived file of that name exists.
bool file_present(const char* name);

// Copies text into a fixed field of `size` bytes, cutting it and always terminating.
void copy_text(char* dest, std::size_t size, const char* text);

// Every polling loop calls this once per pass: it sleeps until the next frame
// of the game's 60 Hz clock, so a screen polls at the display's rate.
// Tests install a hook here to script the mouse and keyboard between passes.
void yield_pass();
// A pass of a loop that must see every cell the pointer crosses (a paint
// stroke): it sleeps a millisecond, as often as the pointer's moves arrive.
void yield_tracking_pass();
extern void (*pass_hook)();

// Saves the whole visible screen with the current palette as a PCX file; one
// that could not be written whole is removed.
void save_screenshot(const char* name);

// ESC as a screen's way out: true once a press of ESC that began while the
// screen was shown has been released, and at once when the game was asked to
// end (the window closed, a termination signal). `seen_up` starts false on entering the
// screen and after every sub-screen, so a key still held from the screen
// before is not taken; waiting for the release keeps the caller from seeing
// it too. One press leaves one screen.
bool escape_pressed(bool& seen_up);
