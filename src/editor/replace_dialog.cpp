// The Replace dialog: one kind of tile into another across the whole maze.
#include "editor/editor_dialogs.h"

#include "editor/editor_screen.h"
#include "editor/editor_state.h"
#include "platform/platform.h"
#include "resources/resources.h"
#include "shell/shell.h"
#include "widgets/button.h"

// Lets the user pick an old and a new tile kind and applies the change to the whole map on OK. The
// two picks live only in run_replace_dialog, as indexes that the arrows move round the table of
// choices, and the map is untouched until OK hands them to replace_tiles. Every way out restores
// the screen and then composes the maze again.
const ButtonLayout kReplaceButtons[kReplaceButtonCount] = {
    {"OK", 230, 210, 330, 235, kKivButtonFace},
    {"Cancel", 230, 240, 330, 265, kKivButtonFace},
    {nullptr, 350, 210, 370, 220, kKivArrowUpSmall},
    {nullptr, 350, 221, 370, 231, kKivArrowDownSmall},
    {nullptr, 350, 240, 370, 250, kKivArrowUpSmall},
    {nullptr, 350, 251, 370, 261, kKivArrowDownSmall},
};

namespace {

// Both are indexes into replace_choices, not tile codes: 11 selects 713 and 7 selects 701.
constexpr int kFirstOldChoice = 11;  // blank floor
constexpr int kFirstNewChoice = 7;   // dot of kind 1

}  // namespace

// Both indexes must lie within replace_choices, as they are not checked here. Both previews are
// redrawn whichever one changed.
void draw_replace_previews(int old_choice, int new_choice) {
  PointerHidden hidden;
  draw_tile(screen, replace_choices[old_choice], 380, 210);
  draw_tile(screen, replace_choices[new_choice], 380, 240);
}

void run_replace_dialog() {
  int old_choice = kFirstOldChoice;
  int new_choice = kFirstNewChoice;
  Button ok = make_button(kReplaceButtons[kReplaceOk]);
  Button cancel = make_button(kReplaceButtons[kReplaceCancel]);
  Button old_up = make_button(kReplaceButtons[kReplaceOldUp]);
  Button old_down = make_button(kReplaceButtons[kReplaceOldDown]);
  Button new_up = make_button(kReplaceButtons[kReplaceNewUp]);
  Button new_down = make_button(kReplaceButtons[kReplaceNewDown]);

  {
    PointerHidden hidden;
    back_up_screen();
    fill_with_pattern(screen, 200, 180, 460, 300, kiv_bitmap(kKivEditorPattern));
    draw_bevel(200, 180, 460, 300, kHighlightColor, kShadowColor);
    // The two preview places sit sunk into the panel.
    draw_bevel(378, 238, 402, 262, kShadowColor, kHighlightColor);
    // This frame belongs to the old kind, whose tile is drawn two pixels inside it at 380, 210;
    // the one before it is for the new kind.
    draw_bevel(378, 208, 402, 232, kShadowColor, kHighlightColor);
    textout_centre_shadow(screen, kiv_font(kKivHeadingFont), "Replace", 330, 185, kHighlightColor,
                          kShadowColor);
    textout_ex(screen, font, "Old", 410, 221, kTextColor, -1);
    textout_ex(screen, font, "New", 410, 251, kTextColor, -1);
  }
  draw_replace_previews(old_choice, new_choice);
  Button* all[] = {&ok, &cancel, &old_up, &old_down, &new_up, &new_down};
  for (Button* button : all) button->draw();

  for (;;) {
    // OK is polled before the request to quit, so a click on it still takes effect when both come
    // in the same pass.
    if (ok.poll()) {
      replace_tiles(editor_map, old_choice, new_choice);
      break;
    }
    if (cancel.poll() || quit_requested()) break;
    // Assumed true and cleared only when no arrow fired, so the previews are not redrawn on idle
    // passes. The chain lets one arrow act per pass.
    bool changed = true;
    if (old_up.poll()) {
      // Up moves forward through the table and wraps: the first click goes from index 11 to 0,
      // which is code 1.
      old_choice = next_replace_choice(old_choice);
    } else if (old_down.poll()) {
      old_choice = previous_replace_choice(old_choice);
    } else if (new_up.poll()) {
      new_choice = next_replace_choice(new_choice);
    } else if (new_down.poll()) {
      new_choice = previous_replace_choice(new_choice);
    } else {
      changed = false;
    }
    if (changed) draw_replace_previews(old_choice, new_choice);
    yield_pass();
  }

  PointerHidden hidden;
  restore_screen();
  // The backup shows the maze as it was before the replacement, so it has to be drawn again from
  // the map after the restore. The pointer is still hidden here, as compose_maze requires.
  compose_maze();
}
