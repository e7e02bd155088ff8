// One pass of the level loop as plain rules over the play state. The game
// feeds it from its timers and keyboard; a headless run feeds it a virtual
// clock and scripted keys, and may leave the drawing out.
#pragma once

#include "rules/play_events.h"
#include "rules/player_moves.h"

// Time gone by since the previous pass.
struct PassClock {
  int ticks = 0;   // 5 ms ticks: they time the steps
  int frames = 0;  // 60 Hz frames: they time the frightened time and the drawing
};

// The keys as they stand at this pass.
struct PassInput {
  PlayerKeys keys{};        // arrows or joystick
  bool quit = false;        // ESC down
  bool screenshot = false;  // F10 down
  bool space = false;       // SPACE down
  bool pause = false;       // P pressed since the previous pass
};

// What the screen does for a pass; a headless run leaves any of them empty.
struct PassView {
  bool (*ask_quit)() = nullptr;          // the quit question: true when answered Y
  void (*take_screenshot)() = nullptr;
  void (*draw_frame)() = nullptr;        // the playfield and the score line
  void (*pause_changed)() = nullptr;     // shows or takes away "Paused"
  void (*show_life_lost)() = nullptr;    // "You Died!!!" and "Press space"
  void (*actors_placed)() = nullptr;     // after a lost life: the panel and a new tune
  void (*bonus_life)() = nullptr;        // the lives line
  void (*event)(PlayEvent) = nullptr;    // each event of play, in order
};

enum class PassEnd { kGoOn, kMazeCleared, kGameOver };

// Keys, steps that are due, the frightened time on a new frame, the frame,
// touches, the maze's end and the bonus life, in that order. A step is due
// once its counter has reached the step's length in ticks; ticks beyond that
// are dropped, so each pass steps Kiv and the monsters at most once each.
PassEnd level_pass(const PassClock& clock, const PassInput& input, const PassView& view);

// Where a level loop's passes come from: a clock to sleep on and the keys.
// The game feeds it from its timers and keyboard, a headless run from a
// virtual clock and a player of its own.
struct PassFeed {
  void (*sleep_until)(int tick, int frame);  // until either count is reached
  int (*ticks)();                            // 5 ms ticks so far
  int (*frames)();                           // 60 Hz frames so far
  PassInput (*read_input)();
};

// The clock as it stood at the previous pass.
struct PassTimer {
  int tick = 0;
  int frame = 0;
};
PassTimer start_pass_timer(const PassFeed& feed);

// Sleeps until the next step falls due or the next frame comes, whichever is
// first (only the frame while play is held), then runs one pass with the time
// gone by.
PassEnd next_pass(const PassFeed& feed, PassTimer& last, const PassView& view);
// next_pass until the maze ends.
PassEnd run_level_passes(const PassFeed& feed, const PassView& view);
