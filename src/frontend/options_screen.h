// The options screen: sound and music switches, their volumes and the difficulty.
#pragma once

#include "widgets/button.h"

// The buttons, in the order the screen polls them. The switches and read-outs
// take their captions from the settings.
enum OptionsButton {
  kOptionsExit,
  kOptionsSoundSwitch,
  kOptionsMusicSwitch,
  kOptionsSoundDown,
  kOptionsSoundReadout,
  kOptionsSoundUp,
  kOptionsMusicDown,
  kOptionsMusicReadout,
  kOptionsMusicUp,
  kOptionsDifficultyDown,
  kOptionsDifficultyReadout,
  kOptionsDifficultyUp,
  kOptionsButtonCount,
};
extern const ButtonLayout kOptionsButtons[kOptionsButtonCount];

constexpr int kVolumeStep = 10;
constexpr int kVolumeMin = 0;
constexpr int kVolumeMax = 250;

// The rules behind the arrows: each returns false and leaves the value alone at
// its limit (the values stop there, they never wrap).
bool raise_volume(int& volume);
bool lower_volume(int& volume);
bool raise_difficulty(int& difficulty);
bool lower_difficulty(int& difficulty);

// Flips a switch between off (0) and on (-1); returns the new value.
int toggle_switch(int& flag);

// Runs the screen until Exit; leaves the palette black and the music stopped.
void run_options_screen();
