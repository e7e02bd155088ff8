// Start-up in text mode, before the title screen.
#pragma once

// Console lines, library and drivers, high scores, datafiles, the title
// buttons, graphics mode and the shared bitmaps; stops through fatal_error.
void start_up();
