// Where every picture, palette, font, maze, sample and tune lives: the twelve
// datafiles loaded at start-up and the index of every object inside them.
#pragma once

#include <allegro.h>

#include <cstddef>

#include "maze/map_record.h"
#include "resources/datafile_names.h"
#include "resources/palette_roles.h"
#include "rules/actor_sprites.h"
#include "rules/cues.h"

// "kiv.dat": screens, fonts, palettes, button faces.
enum KivObject {
  kKivArrowDownSmall = 0,   // face of the small down-arrow buttons, at least 20x10
  kKivButtonFace = 1,       // pattern of captioned buttons; the editor's name box, 190x15
  kKivArrowLeft = 2,        // options decrease arrow, at least 30x30
  kKivArrowRight = 3,       // options increase arrow, at least 30x30
  kKivTitleButtonFace = 4,  // pattern of the title screen's buttons
  kKivArrowUpSmall = 5,     // face of the small up-arrow buttons, at least 20x10
  kKivGamePalette = 6,      // menus, options, high scores, the game and the editor
  kKivHeadingFont = 7,      // captions, titles, "You Died!!!", "You got high score"
  kKivGameOver = 8,         // sprite at (150, 160) when a game ends lost or quit
  kKivPanelUpper = 9,       // status panel sprite at (465, 10)
  kKivUnused10 = 10,
  kKivTextFont = 11,        // status panel, questions, name entry, credits, high scores
  kKivMenuLogo = 12,        // game menu sprite at (135, 25)
  kKivEditorPattern = 13,   // editor panel and dialogs
  kKivMenuPattern = 14,     // game menu, options, high scores, name entry
  kKivPanelLower = 15,      // status panel sprite at (465, 160)
  kKivTitlePicture = 16,    // 640x480 title picture, also behind the credits
  kKivTitlePalette = 17,    // palette of the title picture
  kKivObjectCount = 18,
};

// "sounds.dat": samples 0 to 8 and 17, tunes kFirstTune on (rules/cues.h).
constexpr int kSoundsObjectCount = 18;

// "maps.dat": the built-in mazes (kBuiltInMazeCount of them), one record each.

// The tile sets "set0.dat" to "set7.dat": walls in 0 to 6, items and floor in 7.
constexpr int kTileSetCount = kTileSetDatafileCount;
constexpr int kTileSetObjectCount = 17;  // objects 0 to 16

// The loaded datafiles, set by start-up and read-only afterwards.
extern DATAFILE* kiv_data;
extern DATAFILE* kiv2_data;
extern DATAFILE* maps_data;
extern DATAFILE* sounds_data;
extern DATAFILE* tile_sets[kTileSetCount];

// Typed access to an object by index (no lookup by name).
BITMAP* kiv_bitmap(int index);
RGB* kiv_palette(int index);
FONT* kiv_font(int index);
BITMAP* kiv2_bitmap(int index);

// The bitmap of a tile code, or nullptr when the code names no object of its
// set (a foreign or damaged maze): callers skip such tiles.
BITMAP* tile_bitmap(int code);

// Loads all twelve datafiles (after the presence check) and verifies that every
// object has the kind and size the game relies on; stops through fatal_error
// with a message naming the file otherwise.
void load_datafiles();

// Loads the datafile `name` of the game from `path` after reading the whole
// file and checking every object in it, down to its contents, against the
// catalogue: the library's loader would crash on a damaged or crafted file.
// Returns nullptr with the fatal message in `message` ("Cannot load file X" or
// "Wrong contents in file X: ...") when the file is not sound.
DATAFILE* load_game_datafile(const char* path, const char* name, char* message,
                             std::size_t message_size);

// Checks one loaded datafile against the catalogue. Returns nullptr when it is
// right, or a message saying what is wrong (used by start-up and the tests).
const char* check_datafile_layout(const char* name, DATAFILE* data);
