// The fuzz targets' bodies, plain functions so that the unit tests can run the
// inputs fuzzing once found faults with (fuzz/regressions/TARGET/) as well.
// Each takes any bytes and must neither crash nor hang.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "maze/map_record.h"

// A map record and everything done with one: the checks, the recount, wall
// shaping, the text round trip, a level played and drawn headless, and the
// editor's composition, painting and replacing.
int fuzz_map_record(const uint8_t* data, std::size_t size);

// Maze text through the parser and the checks, and any file through the maze
// tool's compile, dump and check commands.
int fuzz_maze_text(const uint8_t* data, std::size_t size);

// A kiv.hsc file through the decoder, and the table drawn.
int fuzz_high_scores(const uint8_t* data, std::size_t size);

// A datafile (first byte: which of the twelve it stands for) through the
// start-up check, the load and the layout check; what loads is drawn.
int fuzz_datafile(const uint8_t* data, std::size_t size);

// A recorded game through the decoder, and what decodes played headless.
int fuzz_replay(const uint8_t* data, std::size_t size);

// The headless library, the screen, the maze buffer and the twelve built
// datafiles, once; run from the run directory's datafiles.
void start_fuzz_headless();

// Aborts unless the record written as maze text reads back as the very same record.
void check_text_round_trip(const MapRecord& map);

// A scratch directory of this process for files the targets write; removed at exit.
const std::string& fuzz_scratch_dir();
