// One pass of the level loop as plain rules over the play state. The game
// feeds it from its timers and keyboard; a headless run feeds it a virtual
// clock and scripted keys, and may leave the drawing out.
#pragma once

#include "game/player_moves.h"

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
};

enum class PassEnd { kGoOn, kMazeCleared, kGameOver };

// Keys, steps that are due, the frightened time on a new frame, the frame,
// touches, the maze's end and the bonus life, in that order. A step is due
// once its counter exceeds its period; ticks beyond that are dropped, so each
// pass steps Kiv and the monsters at most once each.
PassEnd level_pass(const PassClock& clock, const PassInput& input, const PassView& view);

// Ticks until the next step falls due (0 when one is due now).
int ticks_to_next_step();
