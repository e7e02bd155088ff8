// Maze text and the checker: reading, writing back, and one small fixture per problem found.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "maze/maze_check.h"
#include "maze/maze_text.h"

namespace {

using Rows = std::vector<std::string>;

// A walled box with dots along the top and bottom, the home in the middle and Kiv below it.
Rows base_rows() {
  Rows rows(kMazeTiles, "#" + std::string(20, ' ') + "#");
  rows[0] = rows[21] = std::string(22, '#');
  rows[1] = "#o" + std::string(18, '.') + "o#";
  rows[20] = rows[1];
  rows[10][10] = 'H';
  rows[15][10] = 'K';
  return rows;
}

std::string rows_text(const Rows& rows) {
  std::string text = "tiles\n";
  for (const std::string& row : rows) text += row + "\n";
  return text;
}

std::string maze_text(const Rows& rows, const std::string& header = "") {
  return "style 1\nmonsters 3\n" + header + rows_text(rows);
}

MazeSource parse_ok(const std::string& text) {
  MazeSource source;
  std::vector<TextError> errors;
  EXPECT_TRUE(parse_maze_text(text, source, errors));
  for (const TextError& e : errors) ADD_FAILURE() << e.line << ":" << e.column << " " << e.message;
  return source;
}

std::string problem_list(const std::vector<MazeProblem>& problems) {
  std::string all;
  for (const MazeProblem& p : problems) all += p.message + "\n";
  return all;
}

TEST(MazeText, EveryCharacterHasItsCode) {
  Rows rows = base_rows();
  rows[3] = "#4.,:;oO*@ abcdeH!   #";
  const MazeSource source = parse_ok(maze_text(rows, "value 1 30\nvalue 6 500\n"));
  const MapRecord& map = source.map;
  const int codes[] = {401, 701, 702, 703, 704, 705, 706, 707, 708, 713,
                       709, 710, 711, 712, 714, 715, 700, 713};
  for (int x = 1; x <= 18; ++x) {
    if (x == 1) EXPECT_EQ(tile_set(map.tiles[x][3]), 4);  // a wall of style 4, shaped
    else EXPECT_EQ(map.tiles[x][3], codes[x - 1]) << "column " << x;
  }
  EXPECT_EQ(map.tiles[0][0], 103);  // '#' takes the header's style, shaped as a corner
  EXPECT_EQ(map.tiles[0][3], 107);  // the style-4 wall joins it
  EXPECT_EQ(map.monster_count, 3);
  EXPECT_EQ(map.item_values[0], 30);
  EXPECT_EQ(map.item_values[1], 20);
  EXPECT_EQ(map.item_values[5], 500);
  EXPECT_EQ(map.dot_count, 36 + 5);  // the two dotted rows, four dots and the 700
  EXPECT_EQ(map.home_x, 16);         // the last home marker wins
  EXPECT_EQ(map.home_y, 3);
  EXPECT_EQ(map.start_x, 10);
  EXPECT_EQ(map.start_y, 15);
  EXPECT_EQ(source.row_lines[0], 6);
}

TEST(MazeText, FaultsNameTheLineAndColumn) {
  struct Case {
    std::string text;
    int line, column;
    const char* says;
  };
  Rows unknown = base_rows();
  unknown[2][7] = 'Z';
  Rows too_long = base_rows();
  too_long[4] += "#";
  Rows too_few = base_rows();
  too_few.pop_back();
  const Case cases[] = {
      {maze_text(unknown), 6, 8, "unknown tile character 'Z'"},
      {maze_text(too_long), 8, 23, "longer than 22"},
      {maze_text(too_few), 25, 1, "only 21 rows"},
      {"style 7\n" + rows_text(base_rows()), 1, 1, "style needs"},
      {"colour 3\n" + rows_text(base_rows()), 1, 1, "unknown header line"},
      {"monsters 4\nmonsters 5\n" + rows_text(base_rows()), 2, 1, "given twice"},
      {"value 9 10\n" + rows_text(base_rows()), 1, 1, "item kind from 1 to 8"},
      {"style 1\n", 2, 1, "no \"tiles\" line"},
      {maze_text(base_rows()) + "#####\n", 26, 1, "after the 22 rows"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    MazeSource source;
    std::vector<TextError> errors;
    EXPECT_FALSE(parse_maze_text(c.text, source, errors));
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0].line, c.line);
    EXPECT_EQ(errors[0].column, c.column);
    EXPECT_NE(errors[0].message.find(c.says), std::string::npos) << errors[0].message;
  }
}

TEST(MazeText, ShortRowsEndInBlankFloorAndCommentsAreSkipped) {
  Rows rows = base_rows();
  rows[5] = "#";
  const MazeSource source = parse_ok("// a note\n\n" + maze_text(rows));
  EXPECT_EQ(source.map.tiles[21][5], kBlankFloor);
  EXPECT_EQ(source.row_lines[5], 11);
}

TEST(MazeText, WritingAndReadingBackGivesTheSameRecord) {
  // A record no editor would make: unshaped pieces, codes without a character,
  // a header that disagrees with its markers and its dots.
  MapRecord map = parse_ok(maze_text(base_rows(), "value 8 -7\n")).map;
  map.monster_count = 40;
  map.tiles[0][5] = 109;   // a wall piece the shaping would not choose
  map.tiles[4][4] = 750;   // set 7 beyond the markers
  map.tiles[5][4] = -3;    // a wall code below 0
  map.tiles[6][4] = 0;
  map.tiles[7][4] = 302;   // another style
  map.home_x = 40, map.start_y = -1, map.dot_count = 2;
  map.tiles[12][12] = kStartMarker;  // a second start marker the header ignores

  const std::string text = format_maze_text(map);
  const MapRecord back = parse_ok(text).map;
  unsigned char a[kMapRecordBytes], b[kMapRecordBytes];
  encode_map_record(map, a);
  encode_map_record(back, b);
  EXPECT_EQ(std::memcmp(a, b, kMapRecordBytes), 0) << text;
}

TEST(MazeCheck, TheBaseFixtureIsClean) {
  EXPECT_EQ(problem_list(check_maze(parse_ok(maze_text(base_rows())).map)), "");
}

TEST(MazeCheck, EachProblemIsFoundAndPlaced) {
  struct Case {
    const char* says;
    std::function<void(Rows&)> change_rows;
    std::string header;
    int line, column;  // where the problem points in the text
  };
  const Case cases[] = {
      {"dot count 5 but 36 dots", nullptr, "dots 5\n", 3, 1},
      {"code 700", [](Rows& r) { r[4][6] = '!'; }, "", 8, 7},
      {"monster home marker missing", [](Rows& r) { r[10][10] = ' '; }, "", 3, 1},
      // At the marker the game ignores: the header holds the other one.
      {"2 Kiv's start markers, at (10, 15) and (3, 16): the game uses (10, 15) only",
       [](Rows& r) { r[16][3] = 'K'; }, "", 20, 4},
      {"monster home (30, 4) is outside 0 to 21", nullptr, "home 30 4\n", 3, 1},
      {"Kiv's start (10, 21) is on a wall", nullptr, "start 10 21\n", 26, 11},
      {"monster home (10, 10) has no open neighbour",
       [](Rows& r) { r[9][10] = r[11][10] = r[10][9] = r[10][11] = '#'; }, "", 14, 11},
      {"dot at (7, 5) cannot be reached",
       [](Rows& r) {
         r[4].replace(6, 3, "###"), r[5].replace(6, 3, "#.#"), r[6].replace(6, 3, "###");
       },
       "", 9, 8},
      {"power item at (20, 20) cannot be reached", [](Rows& r) { r[19][20] = r[20][19] = '#'; },
       "", 24, 21},
      {"monster count 0 is outside 1 to 20", nullptr, "monsters 0\n", 2, 1},
      {"monster count 21 is outside 1 to 20", nullptr, "monsters 21\n", 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    Rows rows = base_rows();
    if (c.change_rows) c.change_rows(rows);
    std::string text = maze_text(rows, c.header);
    // "monsters N" replaces the fixture's own line.
    if (c.header.rfind("monsters", 0) == 0) text.replace(text.find("monsters 3\n"), 11, "");
    const MazeSource source = parse_ok(text);
    bool found = false;
    for (const MazeProblem& p : check_maze(source.map)) {
      if (p.message.find(c.says) == std::string::npos) continue;
      found = true;
      int line = 0, column = 0;
      locate_problem(source, p, line, column);
      EXPECT_EQ(line, c.line);
      EXPECT_EQ(column, c.column);
    }
    EXPECT_TRUE(found) << problem_list(check_maze(source.map));
  }
}

// Two halves joined only through the edges of row 8, each half with a dot.
Rows split_rows(bool open_left_edge, bool start_on_left) {
  Rows rows = base_rows();
  for (int y = 1; y <= 20; ++y) rows[y][11] = '#';
  rows[10][10] = ' ', rows[15][10] = ' ';
  rows[10][14] = 'H';
  rows[15][start_on_left ? 5 : 15] = 'K';
  rows[8][0] = open_left_edge ? ' ' : '#';
  rows[8][21] = ' ';
  rows[8][1] = '.';
  return rows;
}

TEST(MazeCheck, EdgesJoinOnlyAsKivWraps) {
  // Open at both ends: a tunnel both ways.
  EXPECT_EQ(problem_list(check_maze(parse_ok(maze_text(split_rows(true, true))).map)), "");
  // Leaving column 20 to the right lands Kiv at column 1 however column 0 is walled...
  EXPECT_EQ(problem_list(check_maze(parse_ok(maze_text(split_rows(false, false))).map)), "");
  // ...but from the left the walled column 0 stops him: the right half is out of reach.
  const std::string left = problem_list(check_maze(parse_ok(maze_text(split_rows(false, true))).map));
  EXPECT_NE(left.find("dot at (12, 1) cannot be reached"), std::string::npos) << left;
  EXPECT_EQ(left.find("(1, 8)"), std::string::npos) << left;
}

TEST(MazeCheck, ColumnAndRowTwentyOneAreNeverEaten) {
  Rows rows = base_rows();
  rows[8][0] = ' ', rows[8][21] = '.';
  rows[0][5] = ':', rows[21][5] = ' ';
  const std::string found = problem_list(check_maze(parse_ok(maze_text(rows)).map));
  EXPECT_NE(found.find("dot at (21, 8) cannot be reached"), std::string::npos) << found;
  EXPECT_EQ(found.find("(5, 0)"), std::string::npos) << found;  // row 0 is eaten on the way through
}

// The rule Custom Game and the editor's SAVE share: play ends once the
// header's count of dots has been eaten, so every counted dot must be reachable.
TEST(MazeCheck, AMazeEndsOnlyWhenItsCountedDotsCanAllBeEaten) {
  struct Case {
    const char* what;
    std::function<void(Rows&)> change_rows;
    std::string header;
    const char* says;  // nullptr: the maze can end
  } const cases[] = {
      {"the fixture", nullptr, "", nullptr},
      {"a dot in column 21", [](Rows& r) { r[8][0] = ' ', r[8][21] = '.'; }, "",
       "A dot at column 21, row 8 cannot be reached."},
      {"a dot in row 21", [](Rows& r) { r[0][5] = ' ', r[21][5] = '.'; }, "",
       "A dot at column 5, row 21 cannot be reached."},
      {"a walled-in dot",
       [](Rows& r) {
         r[4].replace(6, 3, "###"), r[5].replace(6, 3, "#.#"), r[6].replace(6, 3, "###");
       },
       "", "A dot at column 7, row 5 cannot be reached."},
      {"item kind 0", [](Rows& r) { r[4][6] = '!'; }, "",
       "Item kind 0 at column 6, row 4 counts as a dot but cannot be eaten."},
      {"a count above the dots", nullptr, "dots 37\n", "The maze counts 37 dots but holds 36."},
      {"a negative count", nullptr, "dots -1\n", "The maze counts -1 dots but holds 36."},
      // Play ends after the count, before the dot out of reach is needed.
      {"a count below the reachable dots",
       [](Rows& r) { r[8][0] = ' ', r[8][21] = '.'; }, "dots 36\n", nullptr},
      {"no dots and a count of 0", [](Rows& r) { r[1] = r[20] = r[2]; }, "",
       "The maze has no dots to eat."},
      // Power items do not count: one out of reach does not keep play going.
      {"a power item out of reach", [](Rows& r) { r[19][20] = r[20][19] = '#'; }, "", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rows rows = base_rows();
    if (c.change_rows) c.change_rows(rows);
    const MapRecord map = parse_ok(maze_text(rows, c.header)).map;
    MazeProblem problem;
    const bool endless = find_endless_problem(map, problem);
    EXPECT_EQ(endless, c.says != nullptr);
    if (endless && c.says) {
      EXPECT_EQ(problem.message, c.says);
    }
  }
}

}  // namespace
