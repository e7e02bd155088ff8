// A kiv.hsc file from any bytes: decoded as start-up does, written back, and
// the table drawn with the game's fonts.
#include "frontend/high_score_screen.h"
#include "fuzz_targets.h"
#include "records/high_score_table.h"

int fuzz_high_scores(const uint8_t* data, std::size_t size) {
  start_fuzz_headless();
  HighScoreTable table{};
  decode_high_scores(data, size, table);
  unsigned char out[kHighScoreFileBytes];
  encode_high_scores(table, out);
  high_scores = table;
  draw_high_score_table();
  return 0;
}
