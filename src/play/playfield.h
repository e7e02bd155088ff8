// The playfield and the status panel during play.
#pragma once

struct Monster;

// The kiv2.dat sprite a monster is drawn with: its own, except that in the last
// second of the frightened time a frightened monster flashes with the normal
// look, so the player sees it is about to turn dangerous. Drawing only.
int monster_sprite_shown(const Monster& m);

// The playfield's kept maze layer and its copy of the screen, beside the maze
// buffer and made with it at start-up.
void create_playfield_bitmaps();
// A cleared screen with the two pictures of the status panel.
void draw_game_backdrop();
// Composes the maze with its items, wall marks, monsters and Kiv in the maze buffer.
void compose_playfield();
// One frame: the composed maze to the screen at (20, 20) and the score line,
// each sent only where it differs from what the screen already shows.
void render_frame();
// The screen's playfield and score line are no longer known (a new maze, a
// message written over them): the next frame sends them whole.
void invalidate_playfield();
// Lives, level, and the best name and score of the table as the game began.
void draw_status_panel();
// The lives line alone (a bonus life).
void draw_lives_line();
