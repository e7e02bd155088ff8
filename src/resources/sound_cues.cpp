// Sample cues and the random background tune.
#include "resources/sound_cues.h"

#include "resources/resources.h"
#include "rules/random_source.h"
#include "shell/shell.h"

namespace {
// Plays samples and looping tunes straight from the loaded sounds datafile, and stays silent while
// there is none.
constexpr int kCuePan = 125;
constexpr int kOwnPitch = 1000;
}  // namespace

void play_cue_sample(int n) {
  if (!sounds_data) return;
  play_sample(static_cast<SAMPLE*>(sounds_data[n].dat), settings.sound_volume, kCuePan, kOwnPitch, 0);
}

void play_random_tune() {
  if (!settings.music_on) return;
  // Drawn before the datafile check, so the random source advances even without sounds.
  int k = random_below(kTuneCount);
  if (!sounds_data) return;
  play_midi(static_cast<MIDI*>(sounds_data[kFirstTune + k].dat), TRUE);
}
