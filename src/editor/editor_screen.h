// The editor screen: its buttons and the drawing operations the loop, the file
// commands and the dialogs call after each change.
#pragma once

#include <allegro.h>

#include "widgets/button.h"

// Where the ten buttons sit; Grid and Pretty take their captions from their flags.
enum EditorButton {
  kEditorNew,
  kEditorSave,
  kEditorOpen,
  kEditorExit,
  kEditorGrid,
  kEditorPretty,
  kEditorPreferences,
  kEditorReplace,
  kEditorNextSet,
  kEditorPreviousSet,
  kEditorButtonCount,
};
extern const ButtonLayout kEditorButtons[kEditorButtonCount];

// The ten buttons, alive from the screen build until the editor is left.
struct EditorButtons {
  Button new_map;
  Button save;
  Button open;
  Button exit;
  Button grid;
  Button pretty;
  Button preferences;
  Button replace;
  Button next_set;
  Button previous_set;
};
extern EditorButtons editor_buttons;

// Builds the whole screen, creates the buttons and starts a new map.
void build_editor_screen();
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
