// The real game's start-up, title fade, credits and level loop on an X display
// (run it under Xvfb: bench/measure_game.sh does), measured from outside the
// rules: the calls of the steps, the frames and the copies to the screen are
// wrapped at link time and timed. Prints one table row per figure, each the
// median over the repetitions.
//
//   measure_play RUN_DIR [REPETITIONS]
#include <allegro.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "app/startup.h"
#include "app/title_screen.h"
#include "frontend/credits.h"
#include "play/level_loop.h"
#include "play/level_setup.h"
#include "resources/resources.h"
#include "rules/play_state.h"
#include "rules/player_moves.h"
#include "shell/shell.h"

namespace {

using Clock = std::chrono::steady_clock;
const Clock::time_point kStart = Clock::now();
double now_ms() { return std::chrono::duration<double, std::milli>(Clock::now() - kStart).count(); }

enum class Watching { kNothing, kPlay, kCredits };
Watching watching = Watching::kNothing;
std::vector<double> kiv_steps, monster_steps, frames, credit_frames;
double play_until = 0, credits_key_after = 0, credits_key_at = 0;
long long pixels_sent = 0;

}  // namespace

// The wrapped calls: each notes its time, then does what it always does.
extern "C" {
void __real_blit(BITMAP*, BITMAP*, int, int, int, int, int, int);
void __real_textout_ex(BITMAP*, const FONT*, const char*, int, int, int, int);
void __real__Z11step_playerRK10PlayerKeys(const PlayerKeys&);
void __real__Z13step_monstersv();
void __real__Z12render_framev();

void __wrap_blit(BITMAP* from, BITMAP* to, int sx, int sy, int dx, int dy, int w, int h) {
  if (to == screen) {
    pixels_sent += static_cast<long long>(w) * h;
    if (watching == Watching::kCredits && from == screen_backup) {
      credit_frames.push_back(now_ms());
      if (credits_key_at == 0 && now_ms() > credits_key_after) {
        credits_key_at = now_ms();
        simulate_keypress(KEY_SPACE << 8 | ' ');
      }
    }
  }
  __real_blit(from, to, sx, sy, dx, dy, w, h);
}

void __wrap_textout_ex(BITMAP* bmp, const FONT* f, const char* text, int x, int y, int color,
                       int bg) {
  if (bmp == screen) pixels_sent += static_cast<long long>(text_length(f, text)) * text_height(f);
  __real_textout_ex(bmp, f, text, x, y, color, bg);
}

void __wrap__Z11step_playerRK10PlayerKeys(const PlayerKeys& keys) {
  if (watching == Watching::kPlay) kiv_steps.push_back(now_ms());
  __real__Z11step_playerRK10PlayerKeys(keys);
}

void __wrap__Z13step_monstersv() {
  if (watching == Watching::kPlay) monster_steps.push_back(now_ms());
  __real__Z13step_monstersv();
}

void __wrap__Z12render_framev() {
  if (watching == Watching::kPlay) {
    frames.push_back(now_ms());
    if (now_ms() > play_until) play_state.game_over = -1;
  }
  __real__Z12render_framev();
}
}

namespace {

double median(std::vector<double> v) {
  if (v.empty()) return NAN;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Mean and standard deviation of the gaps between the times, skipping the
// first `skip` gaps (the start of a maze).
void gaps(const std::vector<double>& times, std::size_t skip, double& mean, double& spread) {
  std::vector<double> g;
  for (std::size_t i = skip + 1; i < times.size(); ++i) g.push_back(times[i] - times[i - 1]);
  mean = spread = NAN;
  if (g.empty()) return;
  double sum = 0;
  for (double x : g) sum += x;
  mean = sum / g.size();
  double sq = 0;
  for (double x : g) sq += (x - mean) * (x - mean);
  spread = std::sqrt(sq / g.size());
}

// The main thread's context switches (each one a sleep or a preemption) and CPU time.
long context_switches() {
  std::ifstream status("/proc/thread-self/status");
  std::string line;
  long total = 0;
  while (std::getline(status, line)) {
    if (line.rfind("voluntary_ctxt_switches:", 0) == 0 ||
        line.rfind("nonvoluntary_ctxt_switches:", 0) == 0) {
      total += std::atol(line.substr(line.find(':') + 1).c_str());
    }
  }
  return total;
}

double cpu_ms(clockid_t which) {
  timespec t;
  clock_gettime(which, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Kiv runs round row 1 (open end to end, so he wraps); twenty monsters roam
// the open field below it, walled off from him, so nobody loses a life and
// the screen is as busy as play gets.
MapRecord busy_maze() {
  MapRecord map{};
  for (int x = 0; x < kMazeTiles; ++x) {
    for (int y = 0; y < kMazeTiles; ++y) {
      const bool corridor = y == 1;
      const bool field = y >= 3 && y <= 20 && x >= 1 && x <= 20;
      map.tiles[x][y] = static_cast<int16_t>(corridor ? (x % 2 ? 701 : 713) : field ? 701 : 101);
    }
  }
  map.start_x = 1;
  map.start_y = 1;
  map.home_x = 10;
  map.home_y = 10;
  map.monster_count = kMaxMonsters;
  map.dot_count = 500;
  for (int kind = 0; kind < 8; ++kind) map.item_values[kind] = 20;
  return map;
}

struct PlayFigures {
  double kiv_mean, kiv_spread, monsters_mean, monsters_spread;
  double fps, frame_gap_spread, wakeups_per_s, main_cpu, process_cpu, pixels_per_frame;
};

PlayFigures play_once(int difficulty, double seconds) {
  static MapRecord map = busy_maze();
  settings.difficulty = difficulty;
  apply_difficulty(difficulty);
  play_state.lives = 1 << 20;
  play_state.level = 0;
  kiv_steps.clear();
  monster_steps.clear();
  frames.clear();
  for (int k = 0; k < KEY_MAX; ++k) key[k] = 0;
  key[KEY_RIGHT] = 1;
  key[KEY_SPACE] = 1;  // the game-over picture is left at once
  const double t0 = now_ms();
  const long switches0 = context_switches();
  const double main0 = cpu_ms(CLOCK_THREAD_CPUTIME_ID);
  const double process0 = cpu_ms(CLOCK_PROCESS_CPUTIME_ID);
  const long long pixels0 = pixels_sent;
  play_until = t0 + seconds * 1000;
  watching = Watching::kPlay;
  play_level(map);
  watching = Watching::kNothing;
  const double elapsed = now_ms() - t0;
  PlayFigures f;
  gaps(kiv_steps, 2, f.kiv_mean, f.kiv_spread);
  gaps(monster_steps, 2, f.monsters_mean, f.monsters_spread);
  double frame_mean;
  gaps(frames, 2, frame_mean, f.frame_gap_spread);
  f.fps = 1000 / frame_mean;
  f.wakeups_per_s = (context_switches() - switches0) * 1000 / elapsed;
  f.main_cpu = 100 * (cpu_ms(CLOCK_THREAD_CPUTIME_ID) - main0) / elapsed;
  f.process_cpu = 100 * (cpu_ms(CLOCK_PROCESS_CPUTIME_ID) - process0) / elapsed;
  f.pixels_per_frame = static_cast<double>(pixels_sent - pixels0) / frames.size();
  for (int k = 0; k < KEY_MAX; ++k) key[k] = 0;
  return f;
}

void row(const char* what, const std::vector<double>& values, const char* unit, const char* goal) {
  std::printf("| %s | %.2f %s | %s |\n", what, median(values), unit, goal);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || chdir(argv[1]) != 0) {
    std::fprintf(stderr, "usage: measure_play RUN_DIR [REPETITIONS]\n");
    return 2;
  }
  const int reps = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
  std::FILE* console = stdout;
  stdout = std::fopen("/dev/null", "w");  // the game's start-up lines
  start_up();
  stdout = console;
  settings.music_on = 0;
  settings.sound_on = 0;
  stop_midi();

  std::vector<double> title_fade;
  for (int r = 0; r < reps; ++r) {
    const double t0 = now_ms();
    draw_title_screen();
    title_fade.push_back(now_ms() - t0);
  }

  std::vector<double> scroll, fade_out_ms;
  for (int r = 0; r < reps; ++r) {
    credit_frames.clear();
    credits_key_at = 0;
    credits_key_after = now_ms() + 5000;
    watching = Watching::kCredits;
    run_credits();
    watching = Watching::kNothing;
    const double left = now_ms();
    clear_keybuf();
    double mean, spread;
    gaps(credit_frames, 30, mean, spread);  // after the fade-in
    scroll.push_back(1000 / mean);
    fade_out_ms.push_back(left - credits_key_at);
  }

  const char* names[] = {"Easy", "Normal", "Hard"};
  const char* kiv_goal[] = {"40", "55", "65"};
  const char* monster_goal[] = {"75", "55", "40"};
  std::vector<double> fps, frame_spread, wakeups, main_cpu, process_cpu, pixels;
  for (int d = 0; d < 3; ++d) {
    std::vector<double> km, ks, mm, ms;
    for (int r = 0; r < reps; ++r) {
      const PlayFigures f = play_once(d, 6);
      km.push_back(f.kiv_mean);
      ks.push_back(f.kiv_spread);
      mm.push_back(f.monsters_mean);
      ms.push_back(f.monsters_spread);
      fps.push_back(f.fps);
      frame_spread.push_back(f.frame_gap_spread);
      wakeups.push_back(f.wakeups_per_s);
      main_cpu.push_back(f.main_cpu);
      process_cpu.push_back(f.process_cpu);
      pixels.push_back(f.pixels_per_frame);
    }
    std::printf("| Kiv's step, %s: mean / spread | %.2f / %.2f ms | %s ms |\n", names[d], median(km),
                median(ks), kiv_goal[d]);
    std::printf("| Monsters' step, %s: mean / spread | %.2f / %.2f ms | %s ms |\n", names[d],
                median(mm), median(ms), monster_goal[d]);
  }
  row("Frames per second in play", fps, "", "60");
  row("Spread of the frame gaps in play", frame_spread, "ms", "small");
  row("Pixels sent to the screen per play frame", pixels, "", "only what changed");
  row("Main-thread wake-ups per second in play", wakeups, "/s", "tens");
  row("CPU in play, main thread", main_cpu, "% of a core", "under 5 %");
  row("CPU in play, whole game", process_cpu, "% of a core", "under 5 %");
  row("Credits scroll", scroll, "px/s", "30 px/s");
  row("Title screen fade-in (black, then speed 5)", title_fade, "ms", "1 + 13 frames: 233 ms");
  row("Credits fade-out (speed 2)", fade_out_ms, "ms", "32 frames: 533 ms");
  allegro_exit();
  return 0;
}
END_OF_MAIN()
