// Kiv meeting the monsters, the frightened time and the bonus life.
#pragma once

// What a touch between Kiv and a monster came to.
enum class Touch {
  kNone,           // no touch, or a monster in no state that acts
  kMonsterEaten,   // a frightened monster went home for points
  kLifeLost,       // lives remain: the loop shows the message and places the actors
  kLastLifeLost,   // the game is over
};

// The two 20 by 20 squares share at least one pixel.
bool touches_player(int i);
// Tests monster i against Kiv and applies the outcome to the play state.
Touch resolve_touch(int i);
// Marks the walls around Kiv's tile where a touch happened.
void mark_walls();
// One pass of the frightened time; when it runs out every monster turns normal.
void advance_frightened_time();
// A bonus life once the score has grown enough since the last one; true when awarded.
bool award_bonus_life();
