// The editor's two dialogs over its screen: Preferences and Replace.
#pragma once

#include "widgets/button.h"

// Preferences: EXIT, Default, and the first row's up and down arrows; the
// rows below repeat them every kPreferenceRowSpacing pixels.
enum PreferencesButton {
  kPreferencesExit,
  kPreferencesDefault,
  kPreferencesFirstUp,
  kPreferencesFirstDown,
  kPreferencesButtonCount,
};
extern const ButtonLayout kPreferencesButtons[kPreferencesButtonCount];
constexpr int kPreferenceRowSpacing = 30;
// One of the first row's arrows moved down to `row`.
ButtonLayout preference_arrow(PreferencesButton first_row_arrow, int row);

enum ReplaceButton {
  kReplaceOk,
  kReplaceCancel,
  kReplaceOldUp,
  kReplaceOldDown,
  kReplaceNewUp,
  kReplaceNewDown,
  kReplaceButtonCount,
};
extern const ButtonLayout kReplaceButtons[kReplaceButtonCount];

// Item values and the monster count of the working copy; returns on EXIT.
void run_preferences_dialog();
// Wraps the nine values into their ranges and repaints them.
void draw_preference_values();

// One kind of tile into another across the whole maze; returns on OK or Cancel.
void run_replace_dialog();
// Repaints the Old and New previews from the two choice indices.
void draw_replace_previews(int old_choice, int new_choice);
