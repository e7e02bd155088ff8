// Maze text: reading the readable maze format into a record, and writing a record back as text.
#include "maze/maze_text.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

const char* const kKeyNames[kMazeKeyCount] = {"style", "monsters", "value", "dots",
                                              "home",  "start",    "tile",  "tiles"};
constexpr int kDefaultStyle = 0;
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

// Item and floor characters, one for each code from kItemKindZero to
// kStartMarker in order; walls are '#' and the digits.
constexpr char kItemChars[] = "!.,:;oO*@abcd eHK";
static_assert(sizeof kItemChars - 1 == kStartMarker - kItemKindZero + 1, "a character per item code");

// Splits a line into words separated by blanks.
std::vector<std::string> split_words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  std::string word;
  while (in >> word) words.push_back(word);
  return words;
}

// One character of a line as UTF-8: its code point and byte length. A byte
// that starts no valid sequence stands alone, as its own value.
int next_char(const std::string& line, std::size_t at, std::size_t& length) {
  const unsigned char lead = static_cast<unsigned char>(line[at]);
  length = 1;
  int more = 0, code = lead;
  if (lead >= 0xC2 && lead <= 0xDF) more = 1, code = lead & 0x1F;
  else if (lead >= 0xE0 && lead <= 0xEF) more = 2, code = lead & 0x0F;
  else if (lead >= 0xF0 && lead <= 0xF4) more = 3, code = lead & 0x07;
  if (more && at + more >= line.size()) return lead;
  for (int i = 1; i <= more; ++i) {
    const unsigned char next = static_cast<unsigned char>(line[at + i]);
    if ((next & 0xC0) != 0x80) return lead;
    code = code << 6 | (next & 0x3F);
  }
  length = static_cast<std::size_t>(more + 1);
  return code;
}

// Characters that messages quote: ASCII as it is, an invisible one escaped, a
// lone byte that is no UTF-8 by its value.
std::string shown(int code, std::size_t length) {
  char buffer[16];
  if (code == '\t') return "\\t";
  if (code == '\\') return "\\\\";
  if (code >= 0x20 && code < 0x7F) return std::string(1, static_cast<char>(code));
  if (code < 0x80 || length == 1) std::snprintf(buffer, sizeof buffer, "\\x%02X", code);
  else std::snprintf(buffer, sizeof buffer, "U+%04X", code);
  return buffer;
}

std::string shown_word(const std::string& word) {
  std::string out;
  std::size_t length = 1;
  for (std::size_t at = 0; at < word.size(); at += length) {
    const int code = next_char(word, at, length);
    out += shown(code, length);
  }
  return out;
}

// What a maker most likely meant by a character that is no tile, or "".
std::string tile_hint(int code) {
  if (code == '\t') return " (blank floor is a space; a tab is not one)";
  if (code == 'k') return " (Kiv's start is 'K')";
  if (code == 'h') return " (the monsters' home is 'H')";
  if (code >= 'A' && code <= 'E') return std::string(" (floor tiles are lower case: '") +
                                         static_cast<char>(code - 'A' + 'a') + "')";
  if (code >= '0' + kLastWallSet + 1 && code <= '9') return " (wall styles are 0 to 6)";
  if (code == '-' || code == '|' || code == '+' || code == '=') return " (a wall is '#')";
  if (code == 0xFEFF || code == 0xA0) return " (an invisible character: retype the row)";
  return "";
}

// Reads a whole decimal number within [low, high].
bool read_number(const std::string& word, long low, long high, long& value) {
  if (word.empty()) return false;
  errno = 0;
  char* end = nullptr;
  value = std::strtol(word.c_str(), &end, 10);
  return errno == 0 && *end == '\0' && value >= low && value <= high;
}

// The code a tile character stands for, or -1 when it is none.
int char_code(char ch, int style) {
  if (ch == '#') return style * 100 + 1;
  if (ch >= '0' && ch <= '0' + kLastWallSet) return (ch - '0') * 100 + 1;
  for (int i = 0; kItemChars[i]; ++i)
    if (kItemChars[i] == ch) return kItemKindZero + i;
  return -1;
}

// The header word a maker most likely meant ("Tiles", "monster"), or "".
std::string key_hint(const std::string& word) {
  std::string lower;
  for (char ch : word) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  for (const char* key : kKeyNames)
    if (lower == key) return std::string(" (did you mean \"") + key + "\"?)";
  for (const char* key : kKeyNames) {
    const std::string k = key;
    if (lower + "s" == k || lower == k + "s") return " (did you mean \"" + k + "\"?)";
  }
  return "";
}

// A line of tile characters alone, as the rows are written.
bool looks_like_row(const std::string& line) {
  bool walls = false;
  for (char ch : line) {
    if (char_code(ch, kDefaultStyle) < 0) return false;
    walls = walls || ch == '#';
  }
  return walls;
}

struct Header {
  int style = kDefaultStyle;
  int monsters = kDefaultMonsters;
  int16_t values[kItemKinds] = {kDefaultDotValue,   kDefaultDotValue,   kDefaultDotValue,
                                kDefaultDotValue,   kDefaultPowerValue, kDefaultPowerValue,
                                kDefaultPowerValue, kDefaultPowerValue};
  bool has_dots = false;
  int dots = 0;
  int home[2] = {0, 0};   // used only when a "home" line is given
  int start[2] = {0, 0};
  struct Tile {
    int x, y, code;
  };
  std::vector<Tile> tiles;
};

// Reads one header line; returns false with an error for a bad one.
bool read_header_line(const std::vector<std::string>& words, int line_number, Header& header,
                      MazeSource& source, std::vector<TextError>& errors) {
  int key = -1;
  for (int k = 0; k < kMazeKeyCount; ++k)
    if (words[0] == kKeyNames[k]) key = k;
  auto fail = [&](const std::string& message) {
    errors.push_back({line_number, 1, message});
    return false;
  };
  if (key < 0) return fail("unknown header line \"" + shown_word(words[0]) + "\"" + key_hint(words[0]));
  if (key != kKeyValue && key != kKeyTile && source.key_lines[key] != 0)
    return fail("\"" + words[0] + "\" is given twice");
  if (key != kKeyTile) source.key_lines[key] = line_number;

  long a = 0, b = 0, c = 0;
  const std::size_t args = words.size() - 1;
  switch (key) {
    case kKeyStyle:
      if (args != 1 || !read_number(words[1], 0, kLastWallSet, a))
        return fail("style needs one number from 0 to 6");
      header.style = static_cast<int>(a);
      return true;
    case kKeyMonsters:
      if (args != 1 || !read_number(words[1], INT16_MIN, INT16_MAX, a))
        return fail("monsters needs one number");
      header.monsters = static_cast<int>(a);
      return true;
    case kKeyValue:
      if (args != 2 || !read_number(words[1], 1, kItemKinds, a) ||
          !read_number(words[2], INT16_MIN, INT16_MAX, b))
        return fail("value needs an item kind from 1 to 8 and its points");
      header.values[a - 1] = static_cast<int16_t>(b);
      return true;
    case kKeyDots:
      if (args != 1 || !read_number(words[1], INT16_MIN, INT16_MAX, a))
        return fail("dots needs one number");
      header.has_dots = true;
      header.dots = static_cast<int>(a);
      return true;
    case kKeyHome:
    case kKeyStart: {
      if (args != 2 || !read_number(words[1], INT16_MIN, INT16_MAX, a) ||
          !read_number(words[2], INT16_MIN, INT16_MAX, b))
        return fail(words[0] + " needs a column and a row");
      int* where = key == kKeyHome ? header.home : header.start;
      where[0] = static_cast<int>(a);
      where[1] = static_cast<int>(b);
      return true;
    }
    case kKeyTile:
      if (args != 3 || !read_number(words[1], 0, kMazeTiles - 1, a) ||
          !read_number(words[2], 0, kMazeTiles - 1, b) ||
          !read_number(words[3], INT16_MIN, INT16_MAX, c))
        return fail("tile needs a column and a row from 0 to 21 and a code");
      header.tiles.push_back({static_cast<int>(a), static_cast<int>(b), static_cast<int>(c)});
      return true;
    default:  // "tiles" takes no arguments
      if (args != 0) return fail("tiles stands alone on its line");
      return true;
  }
}

}  // namespace

char tile_char(int code, int style) {
  if (is_wall_code(code) && code >= 0) return tile_set(code) == style ? '#' : char('0' + tile_set(code));
  if (code >= kItemKindZero && code <= kStartMarker) return kItemChars[code - kItemKindZero];
  return 0;
}

bool parse_maze_text(const std::string& text, MazeSource& source, std::vector<TextError>& errors) {
  const std::size_t errors_before = errors.size();
  source = MazeSource();
  Header header;
  std::vector<std::string> rows;

  // A byte order mark some editors put first is no part of the text.
  const std::size_t mark = text.compare(0, 3, kByteOrderMark) == 0 ? 3 : 0;
  std::istringstream in(text.substr(mark));
  std::string line;
  int line_number = 0;
  int first_blank_row = 0;  // line of the first empty row, which often is a stray blank line
  bool in_tiles = false;
  while (std::getline(in, line)) {
    ++line_number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (in_tiles && rows.size() < static_cast<std::size_t>(kMazeTiles)) {
      source.row_lines[rows.size()] = line_number;
      if (line.empty() && first_blank_row == 0) first_blank_row = line_number;
      rows.push_back(line);
      continue;
    }
    const std::vector<std::string> words = split_words(line);
    if (words.empty() || words[0].compare(0, 2, "//") == 0) continue;
    if (in_tiles) {
      if (first_blank_row != 0)
        errors.push_back({first_blank_row, 1,
                          "blank line among the rows of tiles: it counts as a row of blank floor, "
                          "which leaves line " + std::to_string(line_number) + " after the 22 rows"});
      else
        errors.push_back({line_number, 1, "text after the 22 rows of tiles"});
      return false;
    }
    if (looks_like_row(line) && words[0] != "tiles") {
      // Every further row would be another unknown header line: one message says
      // it, none when a misspelt "tiles" line above has been reported already.
      if (errors.size() == errors_before)
        errors.push_back({line_number, 1, "a row of tiles before the \"tiles\" line"});
      return false;
    }
    if (read_header_line(words, line_number, header, source, errors) && words[0] == "tiles")
      in_tiles = true;
  }
  if (!in_tiles) {
    if (errors.size() == errors_before)
      errors.push_back({line_number + 1, 1, "no \"tiles\" line: the maze has no tiles"});
    return false;
  }
  if (rows.size() < static_cast<std::size_t>(kMazeTiles)) {
    errors.push_back({line_number + 1, 1,
                      "only " + std::to_string(rows.size()) + " rows of tiles, a maze has 22"});
    return false;
  }

  // Rows are read as UTF-8 characters, so a stray one is named, not its bytes;
  // each unknown character is reported once, where it first stands.
  struct Unknown {
    int code, line, column, more;
    std::size_t length;
  };
  std::vector<Unknown> unknown;
  MapRecord& map = source.map;
  reset_map(map);
  for (int y = 0; y < kMazeTiles; ++y) {
    const std::string& row = rows[y];
    int x = 0;
    std::size_t length = 1;
    for (std::size_t at = 0; at < row.size(); at += length, ++x) {
      const int ch = next_char(row, at, length);
      if (x == kMazeTiles) {
        errors.push_back({source.row_lines[y], kMazeTiles + 1,
                          "row longer than 22 tiles (columns 0 to 21)"});
        break;
      }
      const int code = length == 1 && ch < 0x80 ? char_code(static_cast<char>(ch), header.style) : -1;
      if (code >= 0) {
        map.tiles[x][y] = static_cast<int16_t>(code);
        continue;
      }
      bool seen = false;
      for (Unknown& u : unknown)
        if (u.code == ch) ++u.more, seen = true;
      if (!seen) unknown.push_back({ch, source.row_lines[y], x + 1, 0, length});
    }
    for (; x < kMazeTiles; ++x) map.tiles[x][y] = kBlankFloor;
  }
  for (const Unknown& u : unknown)
    errors.push_back({u.line, u.column,
                      "unknown tile character '" + shown(u.code, u.length) + "'" + tile_hint(u.code) +
                          (u.more ? ", and " + std::to_string(u.more) + " more of it below" : "")});
  if (errors.size() != errors_before) return false;

  apply_wall_shapes(map);
  for (const Header::Tile& tile : header.tiles) map.tiles[tile.x][tile.y] = static_cast<int16_t>(tile.code);
  map.monster_count = static_cast<int16_t>(header.monsters);
  for (int kind = 0; kind < kItemKinds; ++kind) map.item_values[kind] = header.values[kind];
  recount_map(map);
  // Header lines given outright win over the markers and the recount.
  if (source.key_lines[kKeyHome] != 0) {
    map.home_x = static_cast<int16_t>(header.home[0]);
    map.home_y = static_cast<int16_t>(header.home[1]);
  }
  if (source.key_lines[kKeyStart] != 0) {
    map.start_x = static_cast<int16_t>(header.start[0]);
    map.start_y = static_cast<int16_t>(header.start[1]);
  }
  if (header.has_dots) map.dot_count = static_cast<int16_t>(header.dots);
  return true;
}

std::string format_maze_text(const MapRecord& map) {
  // The style is the set most walls use; other sets are written as digits.
  int walls_in_set[kLastWallSet + 1] = {};
  for (const auto& column : map.tiles)
    for (int16_t code : column)
      if (is_wall_code(code) && code >= 0) ++walls_in_set[tile_set(code)];
  int style = kDefaultStyle;
  for (int set = 0; set <= kLastWallSet; ++set)
    if (walls_in_set[set] > walls_in_set[style]) style = set;

  std::string head = "style " + std::to_string(style) + "\n";
  head += "monsters " + std::to_string(map.monster_count) + "\n";
  MapRecord defaults;
  reset_map(defaults);
  for (int kind = 0; kind < kItemKinds; ++kind)
    if (map.item_values[kind] != defaults.item_values[kind])
      head += "value " + std::to_string(kind + 1) + " " + std::to_string(map.item_values[kind]) + "\n";

  std::string grid = "tiles\n";
  for (int y = 0; y < kMazeTiles; ++y) {
    std::string row;
    for (int x = 0; x < kMazeTiles; ++x) {
      const char ch = tile_char(map.tiles[x][y], style);
      // An exact "tile" line below puts back a code no character holds.
      if (ch) row += ch;
      else row += is_wall_code(map.tiles[x][y]) ? '#' : ' ';
    }
    while (!row.empty() && row.back() == ' ') row.pop_back();
    grid += row + "\n";
  }

  // Whatever the characters and the recount do not give back is written out exactly.
  MazeSource plain;
  std::vector<TextError> errors;
  parse_maze_text(head + grid, plain, errors);
  const MapRecord& back = plain.map;
  std::string exact;
  if (back.home_x != map.home_x || back.home_y != map.home_y)
    exact += "home " + std::to_string(map.home_x) + " " + std::to_string(map.home_y) + "\n";
  if (back.start_x != map.start_x || back.start_y != map.start_y)
    exact += "start " + std::to_string(map.start_x) + " " + std::to_string(map.start_y) + "\n";
  if (back.dot_count != map.dot_count) exact += "dots " + std::to_string(map.dot_count) + "\n";
  for (int x = 0; x < kMazeTiles; ++x)
    for (int y = 0; y < kMazeTiles; ++y)
      if (back.tiles[x][y] != map.tiles[x][y])
        exact += "tile " + std::to_string(x) + " " + std::to_string(y) + " " +
                 std::to_string(map.tiles[x][y]) + "\n";
  return head + exact + grid;
}
