// The editor screen: its buttons and the drawing operations the loop, the file
// commands and the dialogs call after each change.
#pragma once

#include <allegro.h>

struct Button;

// The ten buttons, alive from the screen build until the editor is left.
struct EditorButtons {
  Button* new_map = nullptr;
  Button* save = nullptr;
  Button* open = nullptr;
  Button* exit = nullptr;
  Button* grid = nullptr;
  Button* pretty = nullptr;
  Button* preferences = nullptr;
  Button* replace = nullptr;
  Button* next_set = nullptr;
  Button* previous_set = nullptr;
};
extern EditorButtons editor_buttons;

// Builds the whole screen, creates the buttons and starts a new map.
void build_editor_screen();
// A heap button of the editor and its dialogs: the usual bevel colours and
// kiv.dat object `face`.
Button* make_button(const char* caption, int x1, int y1, int x2, int y2, int face);
// Deletes the ten buttons.
void destroy_editor_buttons();
// NEW: resets the working copy and the name, redraws the name box and the maze.
void new_map();
// Draws the working copy into the maze buffer (reshaping the walls first when
// Pretty is on), adds the grid and border and copies it to the screen. The
// caller hides the pointer.
void compose_maze();
// The set number, the sixteen palette cells with their frames, and the preview.
void draw_palette();
// The name box with map_name.
void draw_name_box();
// A tile's picture at (x, y) of a bitmap; a code with no picture is a blank cell.
void draw_tile(BITMAP* bmp, int code, int x, int y);

// Captions of the two switches, by their flags.
const char* grid_caption(int grid_on);
const char* pretty_caption(int pretty_on);
