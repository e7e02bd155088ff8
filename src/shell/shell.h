// The shell's shared records and helpers: the user's settings, the process-wide
// bitmaps, the path buffer, the fatal exit and the small utilities every screen uses.
#pragma once

#include <allegro.h>
#include <cstddef>

#include "rules/settings.h"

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

// True when a plain, read-only, archived or hidden (dot-)file of that name exists.
bool file_present(const char* name);

// Copies text into a fixed field of `size` bytes, cutting it and always terminating.
void copy_text(char* dest, std::size_t size, const char* text);

// Every polling loop calls this once per pass: it sleeps until the next frame
// of the game's 60 Hz clock, so a screen polls at the display's rate.
// Tests install a hook here to script the mouse and keyboard between passes.
void yield_pass();
// A pass of a screen that only waits for the player: as yield_pass, but the
// frames in which no input arrived are slept through.
void waiting_pass();
// A pass of a loop that must see every cell the pointer crosses (a paint
// stroke): it sleeps a millisecond, as often as the pointer's moves arrive.
void yield_tracking_pass();
extern void (*pass_hook)();

// Runs a screen opened from another (a menu's command). Tests install a hook
// here to see which screen a command opens without running it.
void run_sub_screen(void (*run_screen)());
extern void (*sub_screen_hook)(void (*run_screen)());

// Saves the whole visible screen with the current palette as a PCX file,
// carefully (see write_file_safely): the old file stays when the new one
// cannot be written whole, and one the player may not write is left alone.
void save_screenshot(const char* name);
