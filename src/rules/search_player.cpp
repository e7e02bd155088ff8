// The look-ahead player: short plays forward on a copy of the state.
#include "rules/search_player.h"

#include <climits>
#include <vector>

#include "rules/clock_rates.h"
#include "rules/play_state.h"
#include "rules/random_source.h"
#include "rules/reference_player.h"

namespace {

// The budget of one decision: plays forward per way, and Kiv's steps in each.
constexpr int kPlaysPerWay = 6;
constexpr int kStepsAhead = 48;
constexpr int kPassLimit = kStepsAhead * 8;  // passes, whatever the speeds
// What a play forward is worth.
// A life lost counts the more the sooner it comes: far ahead the monsters'
// dice have had time to go otherwise.
constexpr double kLifeLost = -2e4;
constexpr double kPerDot = 60;
constexpr double kPerTileToFood = -8;
constexpr double kCleared = 1e5;
constexpr double kPreferred = 1500;
constexpr int kFar = 1 << 20;

enum Way { kUp, kDown, kLeft, kRight, kWays };
constexpr int kWayDx[kWays] = {0, 0, -1, 1};
constexpr int kWayDy[kWays] = {-1, 1, 0, 0};

int last_tick = 0;
std::uint64_t dice = 1;

int own_draw() {
  dice = dice * 6364136223846793005ULL + 1442695040888963407ULL;
  return static_cast<int>(dice >> 33);
}

// Tiles from the nearest dot or power item along open tiles, over the edges.
int food_distance[kMazeTiles][kMazeTiles];

bool open_tile(int x, int y) { return item_at(x, y) != kWallCell; }

// The field is found again whenever something was eaten since (score or dots changed).
long long field_of = -1;

void find_food_distances() {
  const long long now = static_cast<long long>(play_state.score) * 4096 + play_state.dots_left;
  if (now == field_of) return;
  field_of = now;
  static std::vector<int> queue;
  queue.clear();
  for (int x = 0; x < kMazeTiles; ++x) {
    for (int y = 0; y < kMazeTiles; ++y) {
      const int item = play_state.items[x][y];
      const bool food = item >= 1 && item <= kLastPowerKind;
      food_distance[x][y] = food ? 0 : kFar;
      if (food) queue.push_back(x * kMazeTiles + y);
    }
  }
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const int x = queue[head] / kMazeTiles, y = queue[head] % kMazeTiles;
    for (int w = 0; w < kWays; ++w) {
      const int nx = (x + kWayDx[w] + kMazeTiles) % kMazeTiles;
      const int ny = (y + kWayDy[w] + kMazeTiles) % kMazeTiles;
      if (!open_tile(nx, ny) || food_distance[nx][ny] != kFar) continue;
      food_distance[nx][ny] = food_distance[x][y] + 1;
      queue.push_back(nx * kMazeTiles + ny);
    }
  }
}

int kiv_tile_x() { return tile_of(play_state.player_x + kTileSize / 2) % kMazeTiles; }
int kiv_tile_y() { return tile_of(play_state.player_y + kTileSize / 2) % kMazeTiles; }

PlayerKeys keys_of(int way) {
  PlayerKeys k{};
  if (way == kUp) k.up = true;
  if (way == kDown) k.down = true;
  if (way == kLeft) k.left = true;
  if (way == kRight) k.right = true;
  return k;
}

// Inside a play forward: at rest, the open way nearest to food, not back
// the way it came unless nothing else is open; ties by the player's dice.
int rollout_way(int came) {
  find_food_distances();
  const int x = kiv_tile_x(), y = kiv_tile_y();
  int best = -1, best_distance = INT_MAX, ties = 0;
  for (int w = 0; w < kWays; ++w) {
    const int nx = (x + kWayDx[w] + kMazeTiles) % kMazeTiles;
    const int ny = (y + kWayDy[w] + kMazeTiles) % kMazeTiles;
    if (!open_tile(nx, ny)) continue;
    int d = food_distance[nx][ny];
    if (came >= 0 && w == (came ^ 1)) d += kMazeTiles * kMazeTiles;  // turning back
    if (d < best_distance) {
      best = w, best_distance = d, ties = 1;
    } else if (d == best_distance && own_draw() % ++ties == 0) {
      best = w;
    }
  }
  return best < 0 ? came : best;
}

// One play forward from the state as it stands, Kiv leaving by `first`.
double play_forward(int first, int tick) {
  const PlayState& s = play_state;
  const int score_before = s.score, dots_before = s.dots_left, lives_before = s.lives;
  int way = first, steps = 0;
  for (int pass = 0; pass < kPassLimit && steps < kStepsAhead; ++pass) {
    const int frame = frames_at_tick(tick);
    const int to_step = std::max(0, std::min(s.difficulty.player_step_ticks - s.player_ticks,
                                                s.difficulty.monster_step_ticks - s.monster_ticks));
    const int next = std::max(tick, std::min(tick + to_step, tick_of_frame(frame + 1)));
    PassClock clock;
    clock.ticks = next - tick;
    clock.frames = frames_at_tick(next) - frame;
    tick = next;
    PassInput input;
    const bool kiv_steps = s.player_ticks + clock.ticks >= s.difficulty.player_step_ticks;
    if (kiv_steps && s.player_move == kAtRest && steps > 0) way = rollout_way(way);
    if (kiv_steps) ++steps;
    input.keys = keys_of(way);
    const PassEnd end = level_pass(clock, input, PassView{});
    if (s.awaiting_space || s.game_over || s.lives < lives_before) return kLifeLost * (kStepsAhead - steps + 1) / kStepsAhead;
    if (end == PassEnd::kMazeCleared) return kCleared + (s.score - score_before);
  }
  find_food_distances();
  const int to_food = food_distance[kiv_tile_x()][kiv_tile_y()];
  return (s.score - score_before) + kPerDot * (dots_before - s.dots_left) +
         kPerTileToFood * (to_food == kFar ? 0 : to_food);
}

int way_of(const PlayerKeys& k) {
  if (k.up) return kUp;
  if (k.down) return kDown;
  if (k.left) return kLeft;
  if (k.right) return kRight;
  return -1;
}

// The reference player's way is kept unless looking ahead finds it clearly worse.
PlayerKeys choose_keys(int tick, int preferred) {
  find_food_distances();
  // The game's state and dice stay as they are: every play forward
  // starts from a copy and draws from the player's own generator.
  static PlayState saved;
  saved = play_state;
  int (*const game_dice)() = random_source;
  random_source = own_draw;
  int best = -1;
  double best_value = 0;
  for (int w = 0; w < kWays; ++w) {
    const int nx = (kiv_tile_x() + kWayDx[w] + kMazeTiles) % kMazeTiles;
    const int ny = (kiv_tile_y() + kWayDy[w] + kMazeTiles) % kMazeTiles;
    if (!open_tile(nx, ny)) continue;
    double total = 0;
    for (int p = 0; p < kPlaysPerWay; ++p) {
      total += play_forward(w, tick);
      play_state = saved;
    }
    total /= kPlaysPerWay;
    if (w == preferred) total += kPreferred;
    if (best < 0 || total > best_value) best = w, best_value = total;
  }
  random_source = game_dice;
  return best < 0 ? PlayerKeys{} : keys_of(best);
}

}  // namespace

void reset_search_player(std::uint64_t seed) {
  reset_reference_player();
  last_tick = 0;
  field_of = -1;
  dice = seed ^ 0x5DEECE66DULL;
}

PassInput search_player_input(int tick) {
  const PlayState& s = play_state;
  // The reference player sees every pass, as when it plays alone.
  PassInput input = reference_player_input(tick);
  const int gone = tick - last_tick;
  last_tick = tick;
  if (s.awaiting_space) return input;
  if (s.player_move != kAtRest || s.player_ticks + gone < s.difficulty.player_step_ticks) return input;
  input.keys = choose_keys(tick, way_of(input.keys));
  return input;
}
