// The game's recordings on disk: every game as "last.ghr", and the games whose
// scores made a row of the high-score table kept beside it, one file a row.
#pragma once

#include <cstdint>
#include <string>

#include "maze/map_record.h"

constexpr char kLastGameFile[] = "last.ghr";

// The checksum of maps.dat's mazes, as a recording of a built-in game keeps it.
std::uint32_t maps_dat_checksum();

// Starts recording the game about to start: the built-in set, or `custom`.
void start_recorded_game(const MapRecord* custom);
// The game has ended: its recording is written as last.ghr. A failed write
// changes nothing else.
void finish_recorded_game();
// The finished game made row `place` of the table (its name now entered):
// its recording is kept for the row, and the files of rows that left the
// table are removed.
void keep_last_game_for_row(int place);
// Removes every kept game whose row is no longer in the table.
void drop_games_of_rows_gone();

// The file a row's game is kept in, "kiv-SCORE-LEVEL-NAME.ghr" with the name in hexadecimal.
std::string kept_game_file(int score, int level, const char* name);
