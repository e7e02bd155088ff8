// Kiv's steps along the tile lines, eating on the way, wrapping at the edges.
#pragma once

// The direction keys (or joystick) held at a step.
struct PlayerKeys {
  bool up, down, left, right;
};

void move_player_up();
void move_player_down();
void move_player_left();
void move_player_right();
// Eats the item on Kiv's tile (the tile of the top-left corner).
void eat_at_player();

// One step of Kiv: at rest, every held key in the order up, down, left,
// right; otherwise the move in progress, whatever is held.
void step_player(const PlayerKeys& keys);
