// The monsters: a step each, and a new direction at every tile corner.
#pragma once

// One step of monster i: its sprite from its state, a choice on a tile corner, 5 pixels on.
void step_monster(int i);
// step_monster for every monster in play, in index order.
void step_monsters();

// Chase (with a chance by difficulty, never while frightened), else wander.
void choose_direction(int i);
// True, setting the velocity, when the neighbouring tile that way is open.
bool try_up(int i);
bool try_down(int i);
bool try_left(int i);
bool try_right(int i);
