// Cues raised by the rules, passed on to whoever plays them.
#include "rules/cues.h"

void (*cue_player)(int n) = nullptr;

void play_cue(int n) {
  if (cue_player) cue_player(n);
}
