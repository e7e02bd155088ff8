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

// The background tunes, "sounds.dat" objects kFirstTune on: a tune is chosen
// with the play's own random source, so a recorded game draws for it too.
constexpr int kFirstTune = 9;
constexpr int kTuneCount = 8;

// Plays sample n at the sound volume, pan 125, its own pitch, once, through
// cue_player. Callers test `sound_on` themselves.
void play_cue(int n);
// Where play_cue sends a cue: the sample player once sound is installed;
// tests count the cues here instead.
extern void (*cue_player)(int n);
