// Watching a recorded game in the game's window, at its own speed, with the
// game's drawing, sound and panel. P holds it, F switches between its own
// speed and four times faster, ESC leaves; the end stays shown a moment.
#pragma once

#include <string>

// Reads and checks a recording against this game and its maps.dat; an empty
// text when it can be watched, else one line saying why not.
std::string check_replay_file(const char* path);
// Plays the recording checked last (after check_replay_file said yes).
void watch_checked_replay();
// Checks a recording and, when it can be watched, stops the tune and plays it;
// the text says why not otherwise.
std::string watch_replay_file(const char* path);
