// The Preferences dialog: item values and monster count of the working copy.
// Every click changes the map at once; there is no cancel.
#include "editor/editor_dialogs.h"

#include "editor/editor_screen.h"
#include "editor/editor_state.h"
#include "maze/map_record.h"
#include "platform/platform.h"
#include "resources/resources.h"
#include "shell/shell.h"
#include "widgets/button.h"

// Runs a panel over the editor screen until Exit or a request to quit. On opening it recounts the
// map, backs up the screen and only then paints, because leaving puts that backup back. Each click
// then goes through the editor state's functions into editor_map, and draw_preference_values
// repaints the numbers alone. The two arrow layouts in this table are for row 0; preference_arrow
// derives the other rows from them.
const ButtonLayout kPreferencesButtons[kPreferencesButtonCount] = {
    {"EXIT", 220, 100, 290, 125, kKivButtonFace},
    {"Default", 220, 140, 290, 165, kKivButtonFace},
    {nullptr, 300, 100, 320, 110, kKivArrowUpSmall},
    {nullptr, 300, 111, 320, 121, kKivArrowDownSmall},
};

// Works on a copy, so the table keeps its row 0 positions. Only the y values move: row 2 lies two
// spacings lower.
ButtonLayout preference_arrow(PreferencesButton first_row_arrow, int row) {
  ButtonLayout layout = kPreferencesButtons[first_row_arrow];
  layout.y1 += kPreferenceRowSpacing * row;
  layout.y2 += kPreferenceRowSpacing * row;
  return layout;
}

namespace {

// The index into both arrays is the preference row, with the monster count last at kMonsterRow.
struct PreferenceButtons {
  Button up[kPreferenceRows];
  Button down[kPreferenceRows];
  Button exit;
  Button defaults;
};

PreferenceButtons create_buttons() {
  PreferenceButtons b;
  for (int r = 0; r < kPreferenceRows; ++r) {
    b.up[r] = make_button(preference_arrow(kPreferencesFirstUp, r));
    b.down[r] = make_button(preference_arrow(kPreferencesFirstDown, r));
  }
  b.exit = make_button(kPreferencesButtons[kPreferencesExit]);
  b.defaults = make_button(kPreferencesButtons[kPreferencesDefault]);
  return b;
}

// Each row's picture: the item of its kind, or the monster-home marker for the monster count.
void draw_row_pictures() {
  show_mouse(nullptr);
  for (int r = 0; r < kPreferenceRows; ++r) {
    // Row r stands for kind r + 1, so row 0 shows the picture at kItemKindZero + 1.
    const int code = r == kMonsterRow ? kHomeMarker : kItemKindZero + r + 1;
    BITMAP* picture = tile_bitmap(code);
    // A code without a picture leaves its place on the panel empty.
    if (picture) draw_sprite(screen, picture, 370, 101 + kPreferenceRowSpacing * r);
  }
}

void draw_dialog(PreferenceButtons& b) {
  fill_with_pattern(screen, 200, 80, 450, 420, kiv_bitmap(kKivEditorPattern));
  draw_bevel(200, 80, 450, 420, kHighlightColor, kShadowColor);

  // Read-only facts, as recounted on opening.
  textprintf_ex(screen, font, 220, 375, kTextColor, -1, "Number of balls: %d",
                editor_map.dot_count);
  textprintf_ex(screen, font, 220, 390, kTextColor, -1, "Eater loc: %d  %d", editor_map.home_x,
                editor_map.home_y);
  textprintf_ex(screen, font, 220, 405, kTextColor, -1, "Kiv loc: %d  %d", editor_map.start_x,
                editor_map.start_y);

  for (int r = 0; r < kPreferenceRows; ++r) {
    b.up[r].draw();
    b.down[r].draw();
  }
  draw_row_pictures();
  b.exit.draw();
  b.defaults.draw();
  // The pointer has been hidden since before the screen was backed up, so neither the backup nor
  // the panel has it painted in. It comes back only once the panel is complete.
  show_mouse(screen);
}

}  // namespace

void draw_preference_values() {
  PointerHidden hidden;
  // Correcting before printing keeps the numbers shown equal to those in the map. It also means
  // that merely opening the dialog changes a map whose values are out of range.
  correct_preference_values(editor_map);
  for (int r = 0; r < kPreferenceRows; ++r) {
    const int y = kPreferenceRowSpacing * r;
    // The value's box shows the panel's own pattern behind the number.
    fill_with_pattern(screen, 322, 105 + y, 365, 115 + y, kiv_bitmap(kKivEditorPattern));
    // A background of -1 leaves the pattern visible between the digits, so the old number is
    // removed only by the refill above.
    textprintf_ex(screen, font, 325, 106 + y, kTextColor, -1, "%4d",
                  preference_value(editor_map, r));
  }
}

void run_preferences_dialog() {
  recount_map(editor_map);
  PreferenceButtons b = create_buttons();
  show_mouse(nullptr);
  back_up_screen();
  draw_dialog(b);
  draw_preference_values();

  for (;;) {
    // A request to end the program leaves as Exit does (the values are kept).
    if (b.exit.poll() || quit_requested()) break;
    if (b.defaults.poll()) {
      set_default_values(editor_map);
      draw_preference_values();
    } else if (b.up[kMonsterRow].poll()) {
      step_preference(editor_map, kMonsterRow, 1);
      draw_preference_values();
    } else if (b.down[kMonsterRow].poll()) {
      step_preference(editor_map, kMonsterRow, -1);
      draw_preference_values();
    }
    // The monster row has been polled above, so this loop covers the item rows alone. When a row's
    // up arrow fires, its down arrow is not polled in that pass.
    for (int r = 0; r < kItemKinds; ++r) {
      if (b.up[r].poll()) {
        step_preference(editor_map, r, 1);
        draw_preference_values();
      } else if (b.down[r].poll()) {
        step_preference(editor_map, r, -1);
        draw_preference_values();
      }
    }
    yield_pass();
  }

  // Stays in force until the function returns, so the pointer is hidden while the backup is copied
  // back.
  PointerHidden hidden;
  restore_screen();
}
