// Mazes as text a person can write and read: the format the built-in mazes are kept in.
//
//   // a comment line
//   style 2            wall style 0-6 for every '#'
//   monsters 4         monsters before the difficulty bonus
//   value 1 30         points for item kind 1-8 (defaults 20 and 200)
//   tiles
//   ######################   then exactly 22 lines of up to 22 tiles
//
// Tiles: '#' wall of the maze's style, '0'-'6' wall of that style, '.' ',' ':' ';'
// dots of kinds 1-4, 'o' 'O' '*' '@' power items of kinds 5-8, ' ' blank floor,
// 'a' 'b' 'c' 'd' 'e' the other floors (709-712, 714), 'H' the monsters' home,
// 'K' Kiv's start, '!' item kind 0 (code 700). A short line ends in blank floor,
// and a blank line among the rows is a row of blank floor. A UTF-8 byte order
// mark at the start is skipped.
// Rarely needed, for records made elsewhere: "dots N", "home X Y", "start X Y"
// set the header words, and "tile X Y CODE" puts an exact code on one tile.
#pragma once

#include <string>
#include <vector>

#include "maze/map_record.h"

// Header keys of the text, in the order a dump writes them.
enum MazeKey { kKeyStyle, kKeyMonsters, kKeyValue, kKeyDots, kKeyHome, kKeyStart, kKeyTile,
               kKeyTiles, kMazeKeyCount };

// A maze read from text: the record it compiles to and where things stood.
struct MazeSource {
  MapRecord map;
  int row_lines[kMazeTiles] = {};   // text line of each row of tiles
  int key_lines[kMazeKeyCount] = {};  // text line of each header key, 0 when absent
};

// A fault in the text, at a line and column counted from 1.
struct TextError {
  int line;
  int column;
  std::string message;
};

// Reads maze text into a record: tiles placed, walls shaped, header from the
// markers and a recount. Returns false (with at least one error) when the text
// is not a maze.
bool parse_maze_text(const std::string& text, MazeSource& source, std::vector<TextError>& errors);

// Writes a record as maze text that parses back to the very same record.
std::string format_maze_text(const MapRecord& map);

// The character a tile code is written as, or 0 when no character holds it.
char tile_char(int code, int style);
