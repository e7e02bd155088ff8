// Start-up in text mode, before the title screen.
#pragma once

// Console lines, library and drivers, high scores, datafiles, the title
// buttons, graphics mode and the shared bitmaps; stops through fatal_error.
void start_up();

// The bitmaps every screen shares (the maze buffer, the screen backup and the
// playfield's layers), made once the colour depth is set; what exists is kept.
void create_shared_bitmaps();
