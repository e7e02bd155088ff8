// The editor loop: command buttons, palette picks, painting strokes and screenshots.
#include "editor/editor.h"

#include <algorithm>

#include "editor/editor_dialogs.h"
#include "editor/editor_screen.h"
#include "editor/editor_state.h"
#include "editor/map_files.h"
#include "maze/kiv_move.h"
#include "platform/platform.h"
#include "resources/resources.h"
#include "shell/game_clock.h"
#include "shell/shell.h"
#include "widgets/button.h"

namespace {

bool either_button_down() { return (mouse_b & 3) != 0; }
bool shift_held() { return key[KEY_LSHIFT] || key[KEY_RSHIFT]; }

// F10 waits for its release, so one press writes one screenshot.
void take_screenshot_on_f10() {
  if (!key[KEY_F10]) return;
  while (key[KEY_F10]) yield_pass();
  save_screenshot("kivedit.pcx");
}

void toggle_grid() {
  editor.grid_on = editor.grid_on ? 0 : -1;
  editor_buttons.grid.set_caption(grid_caption(editor.grid_on));
  editor_buttons.grid.draw();
  PointerHidden hidden;
  compose_maze();
}

// The change shows at the next composition of the maze.
void toggle_pretty() {
  editor.pretty_on = editor.pretty_on ? 0 : -1;
  editor_buttons.pretty.set_caption(pretty_caption(editor.pretty_on));
  editor_buttons.pretty.draw();
}

// Polls the buttons in their order and runs the first command clicked. Returns
// false when EXIT was clicked.
bool run_commands() {
  EditorButtons& b = editor_buttons;
  if (b.new_map.poll()) {
    new_map();
  } else if (b.save.poll()) {
    save_map();
  } else if (b.open.poll()) {
    open_map();
  } else if (b.exit.poll()) {
    return false;
  } else if (b.grid.poll()) {
    toggle_grid();
  } else if (b.pretty.poll()) {
    toggle_pretty();
  } else if (b.next_set.poll()) {
    editor.current_set = next_tile_set(editor.current_set);
    draw_palette();
  } else if (b.previous_set.poll()) {
    editor.current_set = previous_tile_set(editor.current_set);
    draw_palette();
  } else if (b.preferences.poll()) {
    run_preferences_dialog();
  } else if (b.replace.poll()) {
    run_replace_dialog();
  }
  return true;
}

// The selection follows the pointer along the strip while a button is held.
void pick_from_palette() {
  if (!either_button_down()) return;
  int& target = (mouse_b & 1) ? editor.left_tile : editor.right_tile;
  set_mouse_range(kPaletteLeft + 1, kPaletteFrameTop, kPaletteRight - 1, kPaletteFrameBottom);
  int remembered = target;
  while (either_button_down()) {
    target = palette_pick_code(editor.current_set, mouse_x);
    if (target != remembered) {
      PointerHidden hidden;
      remembered = target;
      draw_palette();
    }
    yield_pass();
  }
  set_mouse_range(0, 0, kScreenWidth, kScreenHeight);
}

// A stroke paints each cell the pointer enters, once, until both buttons are up.
void paint_stroke() {
  if (!either_button_down()) return;
  set_mouse_range(0, 0, 439, 439);
  const int target = (mouse_b & 2) ? editor.right_tile : editor.left_tile;
  int last_column = -1;  // no cell yet, so the first step paints
  int last_row = -1;
  do {
    // One sample of the pointer serves the whole step.
    const int x = mouse_x;
    const int y = mouse_y;
    const int column = std::min(tile_of(x), kMazeTiles - 1);
    const int row = std::min(tile_of(y), kMazeTiles - 1);
    if (column != last_column || row != last_row) {
      PointerHidden hidden;
      paint_cell(editor_map, column, row, target, shift_held());
      compose_maze();
      last_column = column;
      last_row = row;
      // The cell a stroke last painted is framed in the text colour.
      rect(screen, kTileSize * column, kTileSize * row, kTileSize * column + kTileSize,
           kTileSize * row + kTileSize, kTextColor);
    }
    yield_tracking_pass();
  } while (either_button_down());
  set_mouse_range(0, 0, kScreenWidth, kScreenHeight);
  // Recomposing takes the cell frame away.
  PointerHidden hidden;
  compose_maze();
}

void leave_editor() {
  paced_fade_out(25);
  show_mouse(nullptr);
  clear(screen);
}

}  // namespace

void run_editor() {
  build_editor_screen();
  for (;;) {
    take_screenshot_on_f10();
    if (!run_commands() || quit_requested()) break;
    if (mouse_in_rect(kPaletteLeft, kPaletteFrameTop, kPaletteRight, kPaletteFrameBottom)) {
      pick_from_palette();
    } else if (mouse_in_rect(0, 0, 440, 440)) {
      paint_stroke();
    }
    waiting_pass();
  }
  leave_editor();
}
