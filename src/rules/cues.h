// Sound cues by sample number, passed on to whoever plays them: plain, so
// that code without the library raises them too.
#pragma once

// Sample numbers of "sounds.dat" that mark events.
enum Cue {
  kCueClick = 0,
  kCuePowerItem = 1,
  kCueMonsterEaten = 2,
  kCueDot = 3,
  kCueMazeCleared = 4,
  kCueExtraLife = 5,
  kCueGameOver = 6,
  kCueHighScore = 7,
  kCueLifeLost = 8,
  kCueKeyClick = 17,
};

// Plays sample n at the sound volume, pan 125, its own pitch, once, through
// cue_player. Callers test `sound_on` themselves.
void play_cue(int n);
// Where play_cue sends a cue: the sample player once sound is installed;
// tests count the cues here instead.
extern void (*cue_player)(int n);
