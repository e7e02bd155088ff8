// The user's settings: a plain record the rules read too, so it needs no library.
#pragma once

// The difficulties by name, as the options screen shows them; `difficulty`
// indexes them.
constexpr int kDifficultyCount = 3;
constexpr int kDifficultyEasy = 0;
constexpr int kDifficultyHard = kDifficultyCount - 1;
extern const char* const difficulty_names[kDifficultyCount];

// The user's switches and values; in memory only, defaults at every run.
struct Settings {
  int sound_on = -1;       // sample cues play when non-zero
  int music_on = -1;       // background tunes play when non-zero
  int sound_volume = 200;  // sample volume and the digital volume, 0 to 250
  int music_volume = 200;  // MIDI volume, 0 to 250
  int difficulty = 1;      // 0 Easy, 1 Normal, 2 Hard
};
extern Settings settings;
