// Maze checks: counts, markers, monsters, and whether Kiv can reach every item from the start.
#include "maze/maze_check.h"

#include <cstring>

#include "maze/kiv_move.h"

namespace {

constexpr int kPixelSpan = kMazeTiles * kTileSize;
constexpr int kMinMonsters = 1;

// Open as in play; the outside blocks as a wall does.
bool open_in_play(const MapRecord& map, int x, int y) {
  if (x < 0 || y < 0 || x >= kMazeTiles || y >= kMazeTiles) return false;
  return !blocks_in_play(map.tiles[x][y]);
}

std::string tile_name(int x, int y) {
  return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// One whole move of the player from rest, step by step as the level loop makes it:
// the wall test only when starting on a tile boundary, the eating before each
// step, the wrap after it. Returns false when the move is refused.
bool run_player_move(const MapRecord& map, int& px, int& py, int dx, int dy,
                     bool eaten[kMazeTiles][kMazeTiles]) {
  int& along = dx != 0 ? px : py;
  const int across = dx != 0 ? py : px;
  const int dir = dx != 0 ? dx : dy;
  if (across % kTileSize != 0) return false;
  if (along % kTileSize == 0 && !open_in_play(map, tile_of(px) + dx, tile_of(py) + dy))
    return false;
  bool finished = false;
  while (!finished) {
    eaten[tile_of(px)][tile_of(py)] = true;
    finished = step_along(along, dir);
  }
  return true;
}

// Why an item on the last column or row is out of reach: a wrap over the edge
// takes Kiv from the tile before it straight to the other side.
std::string edge_note(int x, int y) {
  const int last = kMazeTiles - 1;
  if (x != last && y != last) return "";
  return std::string(": Kiv never enters ") + (x == last ? "column" : "row") +
         " 21 (he wraps from 20 to 0)";
}

}  // namespace

void find_eaten_tiles(const MapRecord& map, bool eaten[kMazeTiles][kMazeTiles]) {
  std::memset(eaten, 0, sizeof(bool) * kMazeTiles * kMazeTiles);
  const int sx = map.start_x, sy = map.start_y;
  if (sx < 0 || sy < 0 || sx >= kMazeTiles || sy >= kMazeTiles) return;

  // Resting places are pixel positions in steps of 5: tile boundaries, and the
  // in-between spots 5 and 415 where a wrap leaves the player.
  constexpr int kSpots = kPixelSpan / kStepPixels;
  bool seen[kSpots][kSpots];
  std::memset(seen, 0, sizeof seen);
  std::vector<std::pair<int, int>> todo = {{sx * kTileSize, sy * kTileSize}};
  seen[todo[0].first / kStepPixels][todo[0].second / kStepPixels] = true;
  const int moves[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
  while (!todo.empty()) {
    const auto [x, y] = todo.back();
    todo.pop_back();
    for (const auto& move : moves) {
      int px = x, py = y;
      if (!run_player_move(map, px, py, move[0], move[1], eaten)) continue;
      if (!seen[px / kStepPixels][py / kStepPixels]) {
        seen[px / kStepPixels][py / kStepPixels] = true;
        todo.push_back({px, py});
      }
    }
  }
}

std::vector<MazeProblem> check_maze(const MapRecord& map) {
  std::vector<MazeProblem> problems;

  if (map.monster_count < kMinMonsters || map.monster_count > kMaxMonsters)
    problems.push_back({MazePart::kMonsters, -1, -1,
                        "monster count " + std::to_string(map.monster_count) +
                            " is outside 1 to 20"});

  int dots = 0;
  std::vector<std::pair<int, int>> homes, starts;  // in reading order: row by row
  for (int y = 0; y < kMazeTiles; ++y) {
    for (int x = 0; x < kMazeTiles; ++x) {
      const int code = map.tiles[x][y];
      if (is_dot_code(code)) ++dots;
      if (code == kHomeMarker) homes.push_back({x, y});
      if (code == kStartMarker) starts.push_back({x, y});
    }
  }
  if (dots == 0)
    problems.push_back({MazePart::kDots, -1, -1, "no dots: the maze would be over before it starts"});
  else if (dots != map.dot_count)
    problems.push_back({MazePart::kDots, -1, -1,
                        "dot count " + std::to_string(map.dot_count) + " but " +
                            std::to_string(dots) + " dots in the maze"});

  // Each marker: present once, inside the maze, agreeing with the header, on open ground.
  struct Marker {
    MazePart part;
    const char* name;
    const std::vector<std::pair<int, int>>& found;
    int header_x, header_y;
  };
  const Marker markers[2] = {
      {MazePart::kHome, "monster home", homes, map.home_x, map.home_y},
      {MazePart::kStart, "Kiv's start", starts, map.start_x, map.start_y}};
  bool start_usable = false;
  for (const Marker& m : markers) {
    const std::string name = m.name;
    const std::pair<int, int> used = {m.header_x, m.header_y};
    if (m.found.empty()) {
      problems.push_back({m.part, -1, -1, name + " marker missing"});
      continue;  // its header place means nothing then
    }
    const bool inside = m.header_x >= 0 && m.header_y >= 0 && m.header_x < kMazeTiles &&
                        m.header_y < kMazeTiles;
    if (!inside) {
      problems.push_back({m.part, -1, -1,
                          name + " " + tile_name(m.header_x, m.header_y) + " is outside 0 to 21"});
      continue;
    }
    bool marked = false;
    for (const auto& place : m.found) marked = marked || place == used;
    if (m.found.size() > 1) {
      // The game takes the header's place; the message points at a marker it ignores.
      std::string places;
      std::pair<int, int> ignored = m.found[0];
      for (std::size_t i = 0; i < m.found.size(); ++i) {
        places += (i == 0 ? "" : i + 1 == m.found.size() ? " and " : ", ") +
                  tile_name(m.found[i].first, m.found[i].second);
        if (m.found[i] != used && ignored == used) ignored = m.found[i];
      }
      std::string message = std::to_string(m.found.size()) + " " + name + " markers, at " + places;
      if (marked) message += ": the game uses " + tile_name(used.first, used.second) + " only";
      problems.push_back({m.part, ignored.first, ignored.second, message});
    }
    if (!marked)
      problems.push_back({m.part, m.found.back().first, m.found.back().second,
                          name + " in the header is " + tile_name(m.header_x, m.header_y) +
                              " but the marker is at " +
                              tile_name(m.found.back().first, m.found.back().second)});
    if (!open_in_play(map, m.header_x, m.header_y)) {
      problems.push_back({MazePart::kTile, m.header_x, m.header_y,
                          name + " " + tile_name(m.header_x, m.header_y) + " is on a wall"});
      continue;
    }
    if (m.part == MazePart::kStart) start_usable = true;
    if (m.part == MazePart::kHome) {
      const int hx = m.header_x, hy = m.header_y;
      if (!open_in_play(map, hx, hy - 1) && !open_in_play(map, hx, hy + 1) &&
          !open_in_play(map, hx - 1, hy) && !open_in_play(map, hx + 1, hy))
        problems.push_back({MazePart::kTile, hx, hy,
                            "monster home " + tile_name(hx, hy) +
                                " has no open neighbour: the monsters cannot leave it"});
    }
  }

  bool eaten[kMazeTiles][kMazeTiles];
  if (start_usable) find_eaten_tiles(map, eaten);
  for (int x = 0; x < kMazeTiles; ++x) {
    for (int y = 0; y < kMazeTiles; ++y) {
      const int code = map.tiles[x][y];
      if (code == kItemKindZero)
        problems.push_back({MazePart::kTile, x, y,
                            "item kind 0 (code 700) at " + tile_name(x, y) +
                                " blocks play but counts as a dot: the maze cannot be finished"});
      if (code < 0 || code > kStartMarker || (is_wall_code(code) && tile_index(code) > 16))
        problems.push_back({MazePart::kTile, x, y,
                            "tile code " + std::to_string(code) + " at " + tile_name(x, y) +
                                " is not a piece the tile sets hold"});
      if (start_usable && code >= kFirstDot && code <= kLastPowerItem && !eaten[x][y])
        problems.push_back({MazePart::kTile, x, y,
                            std::string(code <= kLastDot ? "dot" : "power item") + " at " +
                                tile_name(x, y) + " cannot be reached from Kiv's start" +
                                edge_note(x, y)});
    }
  }
  return problems;
}

bool find_endless_problem(const MapRecord& map, MazeProblem& problem) {
  bool eaten[kMazeTiles][kMazeTiles];
  find_eaten_tiles(map, eaten);
  int eatable = 0, present = 0;
  int stuck_x = -1, stuck_y = -1;
  for (int x = 0; x < kMazeTiles; ++x) {
    for (int y = 0; y < kMazeTiles; ++y) {
      const int code = map.tiles[x][y];
      if (!is_dot_code(code)) continue;
      ++present;
      // Item kind 0 counts as a dot but blocks: it is never eaten.
      if (code != kItemKindZero && eaten[x][y]) {
        ++eatable;
      } else if (stuck_x < 0) {
        stuck_x = x, stuck_y = y;
      }
    }
  }
  if (map.dot_count == 0 && present == 0) {
    // Play would end at once: the game fades out and back with nothing to play.
    problem = {MazePart::kDots, -1, -1, "The maze has no dots to eat."};
    return true;
  }
  if (map.dot_count > 0 && map.dot_count <= eatable) return false;
  const std::string where =
      "column " + std::to_string(stuck_x) + ", row " + std::to_string(stuck_y);
  if (stuck_x < 0 || map.dot_count <= 0)
    problem = {MazePart::kDots, -1, -1,
               "The maze counts " + std::to_string(map.dot_count) + " dots but holds " +
                   std::to_string(present) + "."};
  else if (map.tiles[stuck_x][stuck_y] == kItemKindZero)
    problem = {MazePart::kTile, stuck_x, stuck_y,
               "Item kind 0 at " + where + " counts as a dot but cannot be eaten."};
  else
    problem = {MazePart::kTile, stuck_x, stuck_y, "A dot at " + where + " cannot be reached."};
  return true;
}

void locate_problem(const MazeSource& source, const MazeProblem& problem, int& line, int& column) {
  if (problem.x >= 0 && problem.y >= 0 && problem.x < kMazeTiles && problem.y < kMazeTiles) {
    line = source.row_lines[problem.y];
    column = problem.x + 1;
    return;
  }
  int key = kKeyTiles;
  if (problem.part == MazePart::kMonsters) key = kKeyMonsters;
  if (problem.part == MazePart::kDots) key = kKeyDots;
  if (problem.part == MazePart::kHome) key = kKeyHome;
  if (problem.part == MazePart::kStart) key = kKeyStart;
  line = source.key_lines[key] != 0 ? source.key_lines[key] : source.key_lines[kKeyTiles];
  column = 1;
}
