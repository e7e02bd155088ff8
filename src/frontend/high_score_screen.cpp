// High-score insertion, name entry and screen (placeholder until they land).
#include "frontend/high_scores.h"

void insert_high_score(int, int) {}
void enter_high_score_name() {}
void run_high_score_screen() {}
void draw_high_score_table() {}
