// The editor's two dialogs over its screen: Preferences and Replace.
#pragma once

// Item values and the monster count of the working copy; returns on EXIT.
void run_preferences_dialog();
// Wraps the nine values into their ranges and repaints them.
void draw_preference_values();

// One kind of tile into another across the whole maze; returns on OK or Cancel.
void run_replace_dialog();
// Repaints the Old and New previews from the two choice indices.
void draw_replace_previews(int old_choice, int new_choice);
