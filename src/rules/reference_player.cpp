// The reference player: nearest food or frightened monster by safe paths.
#include "rules/reference_player.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <queue>
#include <tuple>
#include <vector>

#include "maze/kiv_move.h"
#include "rules/clock_rates.h"
#include "rules/play_state.h"

namespace {

constexpr int kNever = INT_MAX / 4;
constexpr int kStepsPerTile = kTileSize / kStepPixels;
// Over an edge Kiv runs a whole tile out, comes in at 5 and runs on to the next tile line.
constexpr int kStepsOverEdge = 2 * kStepsPerTile - 1;
constexpr int kLastTile = kMazeTiles - 1;
enum Way { kUp, kDown, kLeft, kRight, kNoWay };
constexpr int kWayDx[4] = {0, 0, -1, 1};
constexpr int kWayDy[4] = {-1, 1, 0, 0};

int last_tick = 0;

// Ticks until a normal monster could stand on each tile, at its speed,
// along open tiles (monsters never wrap). A frightened monster counts from
// the moment its frightened time runs out.
int monster_eta[kMazeTiles][kMazeTiles];
// Ticks until Kiv comes to rest on each tile by a safe way, and the way he leaves his tile for it.
int kiv_eta[kMazeTiles][kMazeTiles];
int kiv_first[kMazeTiles][kMazeTiles];
// Items passed over an edge (column 0 or row 0) on a wrap: when, and by which first way.
int passed_eta[kMazeTiles][kMazeTiles];
int passed_first[kMazeTiles][kMazeTiles];

using Entry = std::tuple<int, int, int>;  // eta, x, y
using Queue = std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>>;

int frightened_ticks_left() {
  const PlayState& s = play_state;
  if (s.frightened_timer == 0) return 0;
  const int frames = s.difficulty.frightened_duration - s.frightened_timer + 1;
  return frames * kTicksPerSecond / kFramesPerSecond;
}

int monster_tile_step() { return kStepsPerTile * play_state.difficulty.monster_step_ticks; }
int kiv_step() { return play_state.difficulty.player_step_ticks; }

int way_of(int dx, int dy) {
  if (dx > 0) return kRight;
  if (dx < 0) return kLeft;
  return dy > 0 ? kDown : kUp;
}

int reverse_of(int way) { return way ^ 1; }  // up and down, left and right

// A monster never turns back except in a dead end, so the search runs over
// tiles entered from a way, and leaves a tile by the way back only when
// nothing else is open.
void find_monster_times() {
  const PlayState& s = play_state;
  static int eta_from[kMazeTiles][kMazeTiles][4];
  for (auto& column : monster_eta)
    for (int& t : column) t = kNever;
  for (auto& column : eta_from)
    for (auto& tile : column)
      for (int& t : tile) t = kNever;
  // Every step costs the same, so tiles are taken in order of time from a
  // plain queue, merged with the monsters' starting points sorted by time.
  struct Reach {
    int eta, x, y, came;
  };
  static Reach starts[kMaxMonsters];
  static std::vector<Reach> queue;
  queue.clear();
  int start_count = 0;
  std::size_t head = 0;
  const int frightened_left = frightened_ticks_left();
  const int step = play_state.difficulty.monster_step_ticks;
  for (int i = 0; i < s.monster_count; ++i) {
    const Monster& m = s.monsters[i];
    const int from = m.state == kStateFrightened ? frightened_left : 0;
    // Between two tiles it stands on both, and chooses again at the next corner.
    for (int x = tile_of(m.x); x <= tile_of(m.x + kTileSize - 1); ++x) {
      for (int y = tile_of(m.y); y <= tile_of(m.y + kTileSize - 1); ++y) {
        if (in_maze(x, y) && from < monster_eta[x][y]) monster_eta[x][y] = from;
      }
    }
    const int ahead_x = m.dx > 0 ? m.x + kTileSize - 1 : m.x;
    const int ahead_y = m.dy > 0 ? m.y + kTileSize - 1 : m.y;
    const int cx = tile_of(ahead_x), cy = tile_of(ahead_y);
    if (!in_maze(cx, cy)) continue;
    const int to_corner = (std::abs(cx * kTileSize - m.x) + std::abs(cy * kTileSize - m.y)) / kStepPixels;
    starts[start_count++] = {std::max(from, to_corner * step), cx, cy, way_of(m.dx, m.dy)};
  }
  std::sort(starts, starts + start_count, [](const Reach& a, const Reach& b) { return a.eta < b.eta; });
  const int tile_step = monster_tile_step();
  int next_start = 0;
  while (next_start < start_count || head < queue.size()) {
    const bool from_start = head == queue.size() ||
                            (next_start < start_count && starts[next_start].eta <= queue[head].eta);
    const Reach r = from_start ? starts[next_start++] : queue[head++];
    if (from_start) {
      if (r.eta >= eta_from[r.x][r.y][r.came]) continue;
      eta_from[r.x][r.y][r.came] = r.eta;
    } else if (r.eta > eta_from[r.x][r.y][r.came]) {
      continue;  // a monster's start reached it sooner since
    }
    if (r.eta < monster_eta[r.x][r.y]) monster_eta[r.x][r.y] = r.eta;
    int open = 0;
    for (int w = 0; w < 4; ++w) {
      if (w != reverse_of(r.came) && item_at(r.x + kWayDx[w], r.y + kWayDy[w]) != kWallCell) ++open;
    }
    for (int w = 0; w < 4; ++w) {
      if (w == reverse_of(r.came) && open > 0) continue;
      const int nx = r.x + kWayDx[w], ny = r.y + kWayDy[w];
      const int eta = r.eta + tile_step;
      if (item_at(nx, ny) == kWallCell || eta >= eta_from[nx][ny][w]) continue;
      eta_from[nx][ny][w] = eta;
      queue.push_back({eta, nx, ny, w});
    }
  }
}

// Kiv's whole move from a tile line: where he comes to rest, in how many
// steps, and the edge tile he passes on a wrap.
struct KivMove {
  bool open;
  int x, y, steps;
  int passed_x, passed_y;
};

KivMove kiv_move(int x, int y, int w) {
  KivMove m{false, x + kWayDx[w], y + kWayDy[w], kStepsPerTile, -1, -1};
  if (item_at(m.x, m.y) == kWallCell) return m;
  m.open = true;
  if (kWayDx[w] > 0 && m.x == kLastTile) {
    m.x = 1, m.passed_x = 0, m.passed_y = y, m.steps = kStepsOverEdge;
  } else if (kWayDx[w] < 0 && m.x == 0) {
    m.x = kLastTile - 1, m.passed_x = 0, m.passed_y = y, m.steps = kStepsOverEdge;
  } else if (kWayDy[w] > 0 && m.y == kLastTile) {
    m.y = 1, m.passed_x = x, m.passed_y = 0, m.steps = kStepsOverEdge;
  } else if (kWayDy[w] < 0 && m.y == 0) {
    m.y = kLastTile - 1, m.passed_x = x, m.passed_y = 0, m.steps = kStepsOverEdge;
  }
  return m;
}

// Kiv is safe on a tile he reaches at `eta` when no normal monster can be
// there within a tile's walk of him.
bool safe_at(int x, int y, int eta) { return eta + monster_tile_step() < monster_eta[x][y]; }

void find_kiv_ways(int sx, int sy) {
  for (int x = 0; x < kMazeTiles; ++x) {
    for (int y = 0; y < kMazeTiles; ++y) {
      kiv_eta[x][y] = passed_eta[x][y] = kNever;
      kiv_first[x][y] = passed_first[x][y] = kNoWay;
    }
  }
  Queue queue;
  kiv_eta[sx][sy] = 0;
  queue.emplace(0, sx, sy);
  while (!queue.empty()) {
    const auto [eta, x, y] = queue.top();
    queue.pop();
    if (eta > kiv_eta[x][y]) continue;
    for (int w = 0; w < 4; ++w) {
      const KivMove m = kiv_move(x, y, w);
      if (!m.open) continue;
      const int arrive = eta + m.steps * kiv_step();
      const int first = (x == sx && y == sy) ? w : kiv_first[x][y];
      if (!safe_at(m.x, m.y, arrive)) continue;
      if (m.passed_x >= 0) {
        if (!safe_at(m.passed_x, m.passed_y, arrive)) continue;
        if (arrive < passed_eta[m.passed_x][m.passed_y]) {
          passed_eta[m.passed_x][m.passed_y] = arrive;
          passed_first[m.passed_x][m.passed_y] = first;
        }
      }
      if (arrive >= kiv_eta[m.x][m.y]) continue;
      kiv_eta[m.x][m.y] = arrive;
      kiv_first[m.x][m.y] = first;
      queue.emplace(arrive, m.x, m.y);
    }
  }
}

bool holds_food(int x, int y) { return item_at(x, y) > 0; }

// The first way toward the nearest frightened monster Kiv can still catch.
int way_to_prey() {
  const PlayState& s = play_state;
  const int left = frightened_ticks_left();
  int best = kNever, way = kNoWay;
  for (int i = 0; i < s.monster_count; ++i) {
    const Monster& m = s.monsters[i];
    if (m.state != kStateFrightened) continue;
    const int x = tile_of(m.x + kTileSize / 2), y = tile_of(m.y + kTileSize / 2);
    if (!in_maze(x, y)) continue;
    const int eta = kiv_eta[x][y];
    if (eta < best && eta + monster_tile_step() < left && kiv_first[x][y] != kNoWay) {
      best = eta;
      way = kiv_first[x][y];
    }
  }
  return way;
}

// The first way toward the nearest item, his own tile left out.
int way_to_food(int sx, int sy) {
  int best = kNever, way = kNoWay;
  for (int x = 0; x < kMazeTiles; ++x) {
    for (int y = 0; y < kMazeTiles; ++y) {
      if (!holds_food(x, y)) continue;
      if (kiv_eta[x][y] < best && !(x == sx && y == sy)) {
        best = kiv_eta[x][y];
        way = kiv_first[x][y];
      }
      if (passed_eta[x][y] < best) {
        best = passed_eta[x][y];
        way = passed_first[x][y];
      }
    }
  }
  return way;
}

// The open way where the nearest monster is furthest behind him.
int way_away(int sx, int sy) {
  int best = -kNever, way = kNoWay;
  for (int w = 0; w < 4; ++w) {
    const KivMove m = kiv_move(sx, sy, w);
    if (!m.open) continue;
    const int slack = monster_eta[m.x][m.y] - m.steps * kiv_step();
    if (slack > best) {
      best = slack;
      way = w;
    }
  }
  return way;
}

PlayerKeys keys_for(int way) {
  PlayerKeys keys{false, false, false, false};
  if (way == kUp) keys.up = true;
  if (way == kDown) keys.down = true;
  if (way == kLeft) keys.left = true;
  if (way == kRight) keys.right = true;
  return keys;
}

PlayerKeys choose_keys() {
  const PlayState& s = play_state;
  // A wrap leaves him between two tile lines: he runs on the same way.
  if (s.player_x == kEnterAtHighEdge) return keys_for(kLeft);
  if (s.player_x == kEnterAtLowEdge) return keys_for(kRight);
  if (s.player_y == kEnterAtHighEdge) return keys_for(kUp);
  if (s.player_y == kEnterAtLowEdge) return keys_for(kDown);
  const int sx = tile_of(s.player_x), sy = tile_of(s.player_y);
  find_monster_times();
  find_kiv_ways(sx, sy);
  int way = way_to_prey();
  if (way == kNoWay) way = way_to_food(sx, sy);
  if (way == kNoWay) way = way_away(sx, sy);
  return keys_for(way);
}

}  // namespace

void reset_reference_player() { last_tick = 0; }

PassInput reference_player_input(int tick) {
  const PlayState& s = play_state;
  PassInput input;
  const int gone = tick - last_tick;
  last_tick = tick;
  if (s.awaiting_space) {
    input.space = true;
    return input;
  }
  // Keys count only at a step of Kiv at rest: he turns there and nowhere else.
  if (s.player_move != kAtRest || s.player_ticks + gone < s.difficulty.player_step_ticks) return input;
  input.keys = choose_keys();
  return input;
}
